#include "framework/core/services/IconMapping.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/ThisModule.h"
#include "tests/support/Desktop.h"
#include "tests/support/GdiObjects.h"

#include <gmock/gmock.h>

#include <set>

namespace zelvan::test
{
namespace
{

using Pixels = std::array<uint32_t, CSharedIcons::IconSize * CSharedIcons::IconSize>;
constexpr uint32_t Background = 0xD4D0C8;

Pixels Draw(HICON icon)
{
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), CSharedIcons::IconSize, CSharedIcons::IconSize, 1, 32}};
    void* bits = nullptr;
    const UniqueBitmap bitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const SelectedObject selected{dc.get(), bitmap.get()};

    Pixels& pixels = *static_cast<Pixels*>(bits);
    pixels.fill(Background);
    DrawIconEx(dc.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    GdiFlush();
    return pixels;
}

// One of the files that the library is built from.
std::wstring IconFile(const std::wstring& name)
{
    return CGlobalUtilities::GetModuleDirectory(ThisModule()) + L"..\\icons\\" + name + L".ico";
}

class SharedIcons : public testing::Test
{
protected:
    SharedIcons() { CSharedIcons::AcquireSharedIcons(); }
    ~SharedIcons() override { CSharedIcons::ReleaseSharedIcons(); }

    static Pixels Picture(int id) { return Draw(CSharedIcons::GetIcon(id)); }
};

TEST_F(SharedIcons, EveryRoleHasAPictureOfItsOwnAndNormalIsBlank)
{
    for (int id = 1; id <= ICON_LAST_IN_LIBRARY; ++id)
        EXPECT_TRUE(CSharedIcons::GetIcon(id)) << id;
    EXPECT_THAT(Picture(ICON_NORMAL), testing::Each(Background));

    constexpr int Unused = 10;
    std::set<Pixels> seen{Picture(Unused)};
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 20, 29, 30, 31, 34, 35, 36, 37})
        EXPECT_TRUE(seen.insert(Picture(id)).second) << id;
}

TEST_F(SharedIcons, TheLastUserFreesAllIcons)
{
    CSharedIcons::LoadIconFromFile(IconFile(L"error"), ICON_LABEL_BUTTON);
    const HICON icon = CSharedIcons::GetIcon(ICON_ERROR);
    CSharedIcons::AcquireSharedIcons();
    CSharedIcons::ReleaseSharedIcons();
    EXPECT_EQ(CSharedIcons::GetIcon(ICON_ERROR), icon);

    CSharedIcons::ReleaseSharedIcons();
    EXPECT_FALSE(CSharedIcons::GetIcon(ICON_ERROR));
    EXPECT_FALSE(CSharedIcons::GetIcon(ICON_LABEL_BUTTON));
    EXPECT_FALSE(UniqueIcon{CopyIcon(icon)});

    CSharedIcons::AcquireSharedIcons();
    EXPECT_TRUE(CSharedIcons::GetIcon(ICON_ERROR));
}

TEST_F(SharedIcons, LoadingKeepsTheFirstIconOfAnIdAndLeaksNoOther)
{
    EXPECT_EQ(CSharedIcons::LoadIconFromFile(IconFile(L"missing"), 1000), -1);
    EXPECT_EQ(CSharedIcons::LoadIconFromFile(IconFile(L"error"), 1000), 1000);
    EXPECT_EQ(CSharedIcons::LoadIconFromFile(IconFile(L"online"), 0), 1001);

    const int objects = CountGdiObjects();
    EXPECT_EQ(CSharedIcons::LoadIconFromFile(IconFile(L"modified"), 1000), 0);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(Picture(1000), Picture(ICON_ERROR));
}

TEST_F(SharedIcons, ReplacingKeepsTheLastIconOfAnIdAndLeaksNoOther)
{
    CSharedIcons::ReplaceIconFromFile(IconFile(L"error"), ICON_LABEL_BUTTON);
    const int objects = CountGdiObjects();
    const HICON icon = CSharedIcons::ReplaceIconFromFile(IconFile(L"modified"), ICON_LABEL_BUTTON);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(Draw(icon), Picture(ICON_MODIFIED));

    EXPECT_FALSE(CSharedIcons::ReplaceIconFromFile(IconFile(L"missing"), ICON_LABEL_BUTTON));
    EXPECT_EQ(CSharedIcons::GetIcon(ICON_LABEL_BUTTON), icon);
}

TEST(IconMapping, MapsBothWaysAndTheUnknownToZero)
{
    CIconMapping mapping;
    mapping.Add(4, 1);
    mapping.Add(4, 2);
    EXPECT_EQ(mapping.GetIndex(4), 2);
    EXPECT_EQ(mapping.GetKey(2), 4);

    mapping.Clear();
    EXPECT_EQ(mapping.GetIndex(4), 0);
    EXPECT_EQ(mapping.GetKey(2), 0);
}

} // namespace
} // namespace zelvan::test
