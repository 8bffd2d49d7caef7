#pragma once

namespace zelvan
{

// Whether the control's layout leaves room for an area.
class IWindowVisibility
{
public:
    virtual ~IWindowVisibility() = default;

    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
};

} // namespace zelvan
