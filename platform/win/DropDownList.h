#pragma once

#include "platform/win/SystemControl.h"

namespace zelvan
{

// A combo box without an edit field, whose list opens seven lines high. Its parent reflects its notifications; a
// derived class hands them to this class's OnReflected before it looks at them itself.
class DropDownList : public SystemControl
{
public:
    // For CreateHwnd; the caller adds the parent and the font.
    static WindowArgs Args(const RECT& bounds);

    // An index, or CB_ERR for none.
    int GetSelection() const;
    // Causes no notification.
    void Select(int index);
    // What the user chose last, or what Select set since. While the list is open the selection follows the mouse
    // pointer, but this does not.
    int GetChosen() const { return m_chosen; }

protected:
    MessageResult OnReflected(const Message& message) override;

private:
    void OnDropDown();

    // In the open list the selection also follows the mouse pointer; this is the one that was really chosen.
    int m_chosen = CB_ERR;
};

} // namespace zelvan
