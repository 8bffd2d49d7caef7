#pragma once

#include "platform/win/Window.h"

#include <array>

namespace zelvan
{

// Two child windows side by side, with a bar between them. Dragging the bar moves an outline, and the panes follow
// when it is dropped; resizing the splitter keeps their proportion. Commands and notifications from the panes go on to
// the splitter's parent.
class Splitter : public Window
{
public:
    enum Pane
    {
        LeftPane,
        RightPane,
    };

    static constexpr int BarWidth = 4;

    // The window is a child of the splitter. The one it replaces is left as it is.
    void SetPane(Pane pane, HWND window);
    // Null also when the window has been destroyed.
    HWND GetPane(Pane pane) const;

    // The width of the left pane. A negative one puts the bar in the middle.
    void SetBarPosition(int position);
    int GetBarPosition() const;

    // Gives one pane all the room and hides the other; without a pane, shows both again.
    void SetSinglePane(std::optional<Pane> pane);
    std::optional<Pane> GetSinglePane() const { return m_singlePane; }

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    struct Drag
    {
        int grip; // where in the bar the mouse holds it
        int position;
    };

    void ArrangePanes() const;
    int Confine(int position) const;
    RECT BarAt(int position) const;
    bool IsOnBar(POINT point) const;

    void OnPaint() const;
    MessageResult OnSetCursor(HWND windowUnderMouse) const;
    void OnSetFocus(HWND from) const;
    void BeginDrag(POINT mouse);
    void ContinueDrag(POINT mouse);
    void Drop();
    void EndDrag();
    void InvertOutline() const;

    std::array<HWND, 2> m_panes{};
    std::optional<Pane> m_singlePane;
    // The position as it was last set, and the splitter's width at that time.
    int m_position = -1;
    int m_widthAtPosition = 0;
    std::optional<Drag> m_drag;
};

} // namespace zelvan
