#pragma once

#include <windows.h>

#include <string_view>

namespace zelvan
{

enum class EActionAlignment
{
    Right,
    Left,
};

// The strip of push buttons at the bottom. An action id that is not present changes nothing and answers false.
class IActionArea
{
public:
    virtual ~IActionArea() = default;

    virtual void EnableAction(int actionId, bool enable) = 0;
    virtual void EnableAllActions(bool enable) = 0;
    // False when the id is taken.
    virtual bool AddAction(int actionId, std::wstring_view text, EActionAlignment alignment, const RECT& bounds) = 0;
    virtual bool AddActionDefaultSize(int actionId, std::wstring_view text, EActionAlignment alignment) = 0;
    virtual bool RemoveAction(int actionId) = 0;
    // The left end shows either a logo or a caption, whichever was set last.
    virtual bool SetLogo(std::wstring_view bitmapPath) = 0;
    virtual bool SetCaption(std::wstring_view text, const LOGFONTW& font, COLORREF color) = 0;
    virtual void RemoveAllActions() = 0;
    virtual bool SetActionText(std::wstring_view text, int actionId) = 0;
};

} // namespace zelvan
