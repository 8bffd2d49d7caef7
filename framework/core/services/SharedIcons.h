#pragma once

#include <windows.h>

#include <string_view>

namespace zelvan
{

// The icons by role. Up to ICON_LAST_IN_LIBRARY these are resource ids of Ordalith.dll.
enum SharedIconId : int
{
    ICON_ABORTED = 1,
    ICON_OFFLINE = 2,
    ICON_GOING_OFFLINE = 3,
    ICON_GOING_ONLINE = 4,
    ICON_ONLINE = 5,
    ICON_DATA_SET = 6,
    ICON_DATA_SET_LOCKED = 7,
    ICON_DEVICE = 8,
    ICON_DEVICE_LOCKED = 9,
    ICON_MAINTENANCE_REQUIRED = 11,
    ICON_FAILURE = 12,
    ICON_FUNCTIONAL_CHECK = 13,
    ICON_DIRECT_MODE = 15,
    ICON_REFRESHING = 16,
    ICON_COMMUNICATING = ICON_REFRESHING,
    ICON_NAVIGATION_TREE = 20,
    ICON_NOT_AVAILABLE = 29,
    ICON_ERROR = 30,
    ICON_MODIFIED = 31,
    ICON_NORMAL = 34,
    ICON_OFF_SPECIFICATION = 35,
    ICON_DEVICE_OK = 36,
    ICON_MODIFIED_IN_DEVICE = 37,
    ICON_LAST_IN_LIBRARY = 37,
    ICON_LABEL_BUTTON = 1000,
};

// The table of 16 x 16 icons that all user interfaces of this module share. It owns the icons.
class CSharedIcons
{
public:
    static constexpr int IconSize = 16;

    CSharedIcons() = delete;

    // The first user loads the library's icons, and the last one frees all icons, the added ones too.
    // Without the library there are no icons; that is no failure.
    static void AcquireSharedIcons();
    static void ReleaseSharedIcons();

    // Null when there is none.
    static HICON GetIcon(int id);

    // Takes the icon over and answers its id; id 0 asks for the one after the largest.
    // Answers 0 when the id is taken, and the icon then stays the caller's.
    static int AddIcon(HICON icon, int id = 0);

    // As AddIcon, and -1 for a file that is no icon.
    static int LoadIconFromFile(std::wstring_view path, int id = 0);

    // Answers the file's icon, which takes the place of the one held under the id; that one is destroyed.
    // Answers null and changes nothing for a file that is no icon.
    static HICON ReplaceIconFromFile(std::wstring_view path, int id);
};

} // namespace zelvan
