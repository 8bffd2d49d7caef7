#pragma once

#include "platform/com/ComPtr.h"

#include <ocidl.h>

namespace zelvan
{

inline constexpr DWORD ControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                           OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;

inline constexpr DWORD ControlViewStatus = VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND;

struct ControlClass
{
    // Both are described in the module's registered type library.
    CLSID classId;
    IID defaultInterfaceId;
    // In pixels.
    SIZE naturalSize;
};

// What the parts of an ActiveXControl share.
class ActiveXState
{
protected:
    ~ActiveXState() = default;

    // The control's picture, for a container that prints it or shows it without activating it.
    virtual void DrawContent(HDC dc, const RECT& bounds);
    // Tells those who have asked for it that the picture has changed.
    virtual void NotifyViewChanged() = 0;
    // Asks to be told.
    virtual void AdviseView(IAdviseSink* sink) = 0;

    ControlClass m_class{};
    // In HIMETRIC. It is all that a control persists.
    SIZE m_extent{};
    bool m_isDirty = false;
};

inline void ActiveXState::DrawContent(HDC dc, const RECT& bounds)
{
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(dc, &bounds, GetSysColorBrush(COLOR_BTNSHADOW));
}

} // namespace zelvan
