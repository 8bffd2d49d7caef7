#include "framework/controls/FdtTextControl.h"

#include "framework/core/events/SetEvents.h"
#include "framework/core/util/Conversions.h"

namespace zelvan
{
namespace
{

// The ids under which the Edit menus of Windows programs customarily send their commands.
enum EEditCommand
{
    EditClear = 0xE120,
    EditClearAll = 0xE121,
    EditCopy = 0xE122,
    EditCut = 0xE123,
    EditPaste = 0xE125,
    EditSelectAll = 0xE12A,
    EditUndo = 0xE12B,
};

constexpr int FieldBorders = 6;

// The length of the longest start of the text, of at most that many UTF-16 units, that ends with a whole character.
size_t WholeCharacters(std::wstring_view text, size_t units)
{
    if (units >= text.size())
        return text.size();
    return units > 0 && IS_SURROGATE_PAIR(text[units - 1], text[units]) ? units - 1 : units;
}

// Whether the unit before that position is the first of a character whose second does not follow it.
bool EndsInHalfCharacter(std::wstring_view text, size_t position)
{
    return position > 0 && position <= text.size() && IS_HIGH_SURROGATE(text[position - 1]) &&
           (position == text.size() || !IS_LOW_SURROGATE(text[position]));
}

} // namespace

void CFdtTextControl::CreateWindows()
{
    if (m_autoSize && m_maxLength)
    {
        const long long needed =
            static_cast<long long>(*m_maxLength) * GetTextWidth(L"W", DefaultGuiFont()) + FieldBorders;
        SetControlWidth(std::max<int>(m_metrics.controlWidth, std::min<long long>(needed, SHRT_MAX)));
    }

    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    CreateLabel(style | SS_NOTIFY);
    CreateStateIcon();
    CreateField(*this, {.className = WC_EDITW,
                        .style = style | WS_TABSTOP | ES_AUTOHSCROLL,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .bounds = FieldBounds()});
    CreateUnit(style);
    ApplyMaxLength();
    if (m_helpContextId != 0)
        SetWindowContextHelpId(Hwnd(), m_helpContextId);
}

void CFdtTextControl::AttachWindows(HWND label, HWND icon, HWND edit, HWND unit)
{
    AttachLabelAndIcon(label, icon);
    if (AttachInputField(*this, edit))
    {
        if (HasStyle(edit, ES_READONLY))
            SetDisabledByLayout(true);
        AddStyle(edit, ES_AUTOHSCROLL);
        ApplyMaxLength();
    }
    m_unit = AttachStatic(unit);
}

void CFdtTextControl::Update(const XmlNode& data)
{
    const CBlockEvents blocked{&m_updating};
    IgnoreFailure([&] {
        m_refreshing = false;
        ReadValidator(data);
        ReadAvailable(data);
        // What the user is typing stays as it is until they commit it; everything else applies at once.
        const bool holding = HoldsUserChange();
        const auto value = data.Attribute(L"value");
        if (value)
            m_deviceValue = *value;
        if (value && !holding)
            ShowDataValue(*value);
        ReadSemanticError(data);
        ReadUnit(data, m_unit);
        ReadLabel(data, m_label);
        ReadTooltip(data, m_label);
        ReadRefreshing(data);
        ReadEnabled(data);
        // Data that close the field while the user types in it take the change away: it could no longer be committed.
        if (value && holding && HasStyle(Hwnd(), ES_READONLY))
            ShowDataValue(*value);
        ReadModified(data);
        if (const auto length = data.Attribute(L"stringLength"))
            SetMaxLength(CConversions::to_long(*length));
        ReadVisible(data);

        const HelpContextId previousHelp = m_helpContextId;
        ReadHelpContextId(data);
        if (m_helpContextId != previousHelp)
            SetWindowContextHelpId(Hwnd(), m_helpContextId);
        UpdateStateIcon();
    });
}

// Without the modify flag the text is the data's, maybe cut to the maximum length, or the user's committed one. A text
// typed back to the device's value is no change either.
bool CFdtTextControl::HasUncommittedChange() const
{
    return Send(Hwnd(), EM_GETMODIFY) && GetText(Hwnd()) != m_deviceValue;
}

// Clears the modify flag, so that a value from the data is never sent back as the user's.
void CFdtTextControl::ShowDataValue(const std::wstring& value)
{
    SetText(Hwnd(), value);
    Send(Hwnd(), EM_SETMODIFY, FALSE);
}

void CFdtTextControl::UpdateEnableState()
{
    if (!IsDisabledByLayout())
        SetReadOnly(!IsEnabled());
}

void CFdtTextControl::SetReadOnly(bool readOnly)
{
    if (HasStyle(Hwnd(), ES_READONLY) != readOnly)
        Send(Hwnd(), EM_SETREADONLY, readOnly);
}

bool CFdtTextControl::Validate()
{
    return RunValidator(HasValidator() ? Variant{GetWindowTextString(Hwnd())} : Variant{});
}

void CFdtTextControl::SetMaxLength(int length)
{
    if (length < 0)
        return;
    // For the edit field 0 means no limit. Cutting the value to nothing would hide what the device holds.
    if (length == 0)
    {
        m_maxLength.reset();
        Send(Hwnd(), EM_LIMITTEXT, 0);
        return;
    }
    m_maxLength = length;
    ApplyMaxLength();
}

void CFdtTextControl::ApplyMaxLength()
{
    if (!Hwnd() || !m_maxLength)
        return;
    Send(Hwnd(), EM_LIMITTEXT, *m_maxLength);
    TruncateToMaxLength();
}

void CFdtTextControl::TruncateToMaxLength()
{
    const std::wstring text = GetText(Hwnd());
    if (std::ssize(text) <= *m_maxLength)
        return;
    const size_t length = WholeCharacters(text, *m_maxLength);
    SetText(Hwnd(), text.substr(0, length));
    Send(Hwnd(), EM_SETSEL, length, length);
    Send(Hwnd(), EM_SCROLLCARET);
}

// The limit counts UTF-16 units, and a character beyond the basic plane arrives as two of them: its first is taken
// only when both fit, its second only right after its first.
MessageResult CFdtTextControl::OnChar(wchar_t unit) const
{
    if (!IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit))
        return NotHandled;
    DWORD start = 0;
    DWORD end = 0;
    Send(Hwnd(), EM_GETSEL, &start, &end);
    const std::wstring text = GetText(Hwnd());
    const bool taken = IS_HIGH_SURROGATE(unit)
                           ? !m_maxLength || text.size() - (end - start) + 2 <= static_cast<size_t>(*m_maxLength)
                           : start == end && EndsInHalfCharacter(text, start);
    return taken ? NotHandled : MessageResult{0};
}

void CFdtTextControl::Commit()
{
    if (!CanRaiseEvents() || !Send(Hwnd(), EM_GETMODIFY))
        return;
    Send(Hwnd(), EM_SETMODIFY, FALSE);
    RaiseTextSet(GetText(Hwnd()));
}

void CFdtTextControl::RaiseTextSet(const std::wstring& text)
{
    CTextDataSetEventImpl event{Source(), text, Validate()};
    RaiseEvent(event);
}

MessageResult CFdtTextControl::OnMessage(const Message& message)
{
    FollowFocus(message);
    switch (message.id)
    {
    case WM_COMMAND: return OnEditCommand(message.CommandId());
    case WM_CHAR: return OnChar(static_cast<wchar_t>(message.wParam));
    case WM_KEYUP: return OnKeyUp(message.wParam);
    case WM_KILLFOCUS: OnKillFocus(); return NotHandled;
    default: return NotHandled;
    }
}

MessageResult CFdtTextControl::OnReflected(const Message& message)
{
    if (!message.IsCommand(EN_CHANGE))
        return NotHandled;
    OnEditChange();
    return 0;
}

MessageResult CFdtTextControl::OnEditCommand(int commandId)
{
    switch (commandId)
    {
    case EditClearAll: Send(Hwnd(), EM_SETSEL, 0, -1); [[fallthrough]];
    case EditClear: return Send(Hwnd(), WM_CLEAR);
    case EditCopy: return Send(Hwnd(), WM_COPY);
    case EditCut: return Send(Hwnd(), WM_CUT);
    case EditPaste: return Send(Hwnd(), WM_PASTE);
    case EditSelectAll: return Send(Hwnd(), EM_SETSEL, 0, -1);
    case EditUndo: return Send(Hwnd(), EM_UNDO);
    default: return NotHandled;
    }
}

LRESULT CFdtTextControl::OnKeyUp(WPARAM key)
{
    if (key == VK_RETURN)
    {
        Commit();
        UpdateStateIcon();
    }
    return 0;
}

void CFdtTextControl::OnKillFocus()
{
    Commit();
    UpdateStateIcon();
}

void CFdtTextControl::OnEditChange()
{
    if (m_updating)
        return;
    DropHalfCharacterAtLimit();
    UpdateStateIcon();
}

// The field cuts what is pasted where its limit falls, which may be between the two units of a character. This runs
// after every change, as not every way of pasting passes through WM_PASTE.
void CFdtTextControl::DropHalfCharacterAtLimit()
{
    DWORD caret = 0;
    Send(Hwnd(), EM_GETSEL, nullptr, &caret);
    const std::wstring text = GetText(Hwnd());
    if (m_maxLength && std::ssize(text) == *m_maxLength && EndsInHalfCharacter(text, caret))
    {
        Send(Hwnd(), EM_SETSEL, caret - 1, caret);
        Send(Hwnd(), EM_REPLACESEL, TRUE, L"");
    }
}

} // namespace zelvan
