#pragma once

#include <windows.h>

#include <string_view>

namespace zelvan
{

// The header that tells which device this is. A bitmap given by handle stays the caller's.
class IIdentificationArea
{
public:
    virtual ~IIdentificationArea() = default;

    virtual void SetDeviceName(std::wstring_view text) = 0;
    virtual void SetDeviceDescription(std::wstring_view text) = 0;
    virtual void SetManufacturer(std::wstring_view text) = 0;
    virtual void SetDeviceImage(HBITMAP bitmap) = 0;
    virtual void SetDeviceImageFromResource(WORD resourceId) = 0;
    virtual void SetDeviceImageFromFile(std::wstring_view path) = 0;
    virtual void SetLogo(HBITMAP bitmap) = 0;
    virtual void SetLogoFromResource(WORD resourceId) = 0;
    virtual void SetLogoFromFile(std::wstring_view path) = 0;
};

} // namespace zelvan
