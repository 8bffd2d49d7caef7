#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <type_traits>

namespace zelvan
{

template <auto Close>
struct HandleCloser
{
    template <class Handle>
    void operator()(Handle handle) const
    {
        Close(handle);
    }
};

// A handle with an owner, who closes it with the given function.
template <class Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageList_Destroy>;
using UniqueLibrary = UniqueHandle<HMODULE, FreeLibrary>;
using UniqueMemoryDC = UniqueHandle<HDC, DeleteDC>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegistryKey = UniqueHandle<HKEY, RegCloseKey>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;

} // namespace zelvan
