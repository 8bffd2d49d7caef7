#pragma once

#include <windows.h>

#include <string_view>

namespace zelvan
{

class IApplicationView;

// A dialog of the edit model's own that a layout can place among the controls of a view.
class ICustomDialog
{
public:
    virtual ~ICustomDialog() = default;

    virtual HWND GetWindow() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void UpdateUI(long id, std::wstring_view text) = 0;
    virtual void AttachView(IApplicationView& view) = 0;
    virtual void Reparent(HWND parent) = 0;
};

} // namespace zelvan
