/*
 * Gives the pages their common handling: button clicks go to OnButtonClicked and not to the base,
 * which gets the other messages.
 */
#include "extract/DLPage.h"

#include "framework/core/text/ITextResource.h"

namespace zelvan::extract
{

MessageResult CDLPage::OnMessage(const Message& message)
{
    if (!message.IsCommand(BN_CLICKED))
        return CApplicationViewBase::OnMessage(message);
    OnButtonClicked(message.CommandId());
    return 0;
}

// The page still has the size of its template.
void CDLPage::OnInitDialog()
{
    SetContentSize(SizeOf(ScreenRect(Hwnd())));
}

void CDLPage::SetItemText(int id, std::wstring_view key) const
{
    // Looked up before the item is fetched, so no window handle is held across the call.
    const std::wstring text = GetTextResource()->GetText(key);
    SetText(Item(id), text);
}

} // namespace zelvan::extract
