#include "framework/controls/FdtNumericControl.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/text/ITextResource.h"
#include "framework/core/util/Conversions.h"
#include "framework/core/util/StringUtilities.h"

namespace zelvan
{
namespace
{

constexpr int Hexadecimal = 16;

} // namespace

void CFdtNumericControl::Update(const XmlNode& data)
{
    data.SetAttribute(L"value", CStringUtilities::Trim(data.Attribute(L"value", L"")));
    SetValueType(data.Attribute(L"valueType", L""));
    SetEditFormat(data.Attribute(L"editFormat", L""));
    CheckLimit(data.Attribute(L"min", L""));
    CheckLimit(data.Attribute(L"max", L""));
    CFdtTextControl::Update(data);
}

void CFdtNumericControl::CheckLimit(std::wstring_view limit) const
{
    if (limit.empty())
        return;
    if (m_input.IsHexadecimal())
        CConversions::to_uint(limit, Hexadecimal);
    else
        CConversions::to_double(limit);
}

bool CFdtNumericControl::Validate()
{
    m_formatError.clear();
    if (!CFdtTextControl::Validate())
        return false;
    // A hexadecimal text that does not convert, such as one beyond 32 bits, cannot travel, and so is of the wrong form.
    if (const std::wstring text = GetText(Hwnd()); MatchesInputPattern(text) && ToEventText(text))
        return true;
    if (const ITextResource* texts = GetTextResource())
        m_formatError = texts->GetText(L"VALIDATION_ERROR_NOTMATCH_EDITFORMAT");
    return false;
}

std::wstring CFdtNumericControl::GetValidationErrorText() const
{
    const std::wstring validatorError = CFdtTextControl::GetValidationErrorText();
    return validatorError.empty() ? m_formatError : validatorError;
}

std::optional<std::wstring> CFdtNumericControl::ToEventText(const std::wstring& text) const
{
    if (!m_input.IsHexadecimal())
        return text;
    std::optional<std::wstring> decimal;
    IgnoreFailure([&] { decimal = CConversions::from_uint(CConversions::to_uint(text, Hexadecimal)); });
    return decimal;
}

void CFdtNumericControl::RaiseTextSet(const std::wstring& text)
{
    // A text that does not convert goes as it is, marked invalid.
    CTextDataSetEventImpl event{Source(), ToEventText(text).value_or(text), Validate()};
    RaiseEvent(event);
}

MessageResult CFdtNumericControl::OnMessage(const Message& message)
{
    return message.id == WM_CHAR ? OnChar(static_cast<wchar_t>(message.wParam)) : CFdtTextControl::OnMessage(message);
}

MessageResult CFdtNumericControl::OnChar(wchar_t character) const
{
    if (character < L' ')
        return NotHandled;

    DWORD start = 0;
    DWORD end = 0;
    Send(Hwnd(), EM_GETSEL, &start, &end);
    std::wstring text = GetText(Hwnd());
    text.erase(start, end - start);
    if (m_input.IsIntermediate(text, character) || MatchesInputPattern(text.insert(start, 1, character)))
        return NotHandled;
    return 0;
}

} // namespace zelvan
