/*
 * Checks the header area with the device's three text lines, its image and the logo. The fixture
 * hosts a 600 x 400 window, and the tests set texts and pictures, then compare window bounds,
 * sampled pixels and GDI handles. Handles are inspected after a replacement and after closing to
 * see which bitmaps the area owns.
 */
#include "framework/core/api/Resources.h"
#include "framework/core/areas/FitImageSize.h"
#include "tests/areas/AreaSupport.h"

namespace zelvan::test
{
namespace
{

struct IdentificationArea : testing::Test
{
    HostedUI ui{{.size = {600, 400}}};
    CIdentificationArea& area = ui.IdentificationArea();
    // Leaves 3 pixels above and below a picture, which is why the pictures below start at 3.
    const int maxHeight = area.GetHeight() - 6;

    HWND Line(int id) const { return GetDlgItem(area.Hwnd(), id); }
    HWND Logo() const { return FindWindows(area.Hwnd()).back(); }
    HBITMAP LogoBitmap() const { return reinterpret_cast<HBITMAP>(Send(Logo(), STM_GETIMAGE, IMAGE_BITMAP)); }
};

TEST(ImageFit, ShrinksInProportionAndNeverToNothing)
{
    // 200 x 100 at height 40 gives 200 * 40 / 100 = 80. A lower image is not enlarged, and a width
    // of 0.4 becomes 1.
    EXPECT_EQ(FitImageSize({200, 100}, 40), (SIZE{80, 40}));
    EXPECT_EQ(FitImageSize({200, 30}, 40), (SIZE{200, 30}));
    EXPECT_EQ(FitImageSize({1, 100}, 40), (SIZE{1, 40}));
}

TEST_F(IdentificationArea, ThreeLinesOnWhiteFillTheWidth)
{
    area.SetDeviceName(L"Name");
    area.SetDeviceDescription(L"Open & close");
    area.SetManufacturer(L"Zelvan");

    const int height = Height(Bounds(Line(IDC_DEVICE_NAME)));
    int top = 10;
    for (const auto* text : {L"Name", L"Open & close", L"Zelvan"})
    {
        const HWND line = FindText(area.Hwnd(), text);
        EXPECT_EQ(Bounds(line), RectAt(20, top, 560, height));
        EXPECT_TRUE(HasStyle(line, SS_NOPREFIX));
        EXPECT_EQ(PixelAt(line, {500, 2}), White);
        top += height + 4;
    }
    EXPECT_EQ(PixelAt(area.Hwnd(), {2, 2}), White);
}

TEST_F(IdentificationArea, ImagesAreFittedAndTheTextGoesBetweenThem)
{
    area.SetLogoFromFile(BitmapFile{{160, 2 * maxHeight}, Blue}.Path());
    area.SetDeviceImageFromFile(BitmapFile{{50, 40}, Red}.Path());

    // The logo is halved to 80 pixels wide, so it starts at 600 - 80 - 3 = 517. The text runs from
    // 70 to 500, 17 pixels from either picture.
    EXPECT_EQ(Bounds(Logo()), RectAt(517, 3, 80, maxHeight));
    EXPECT_EQ(PixelAt(Logo(), {79, maxHeight - 1}), Blue);
    EXPECT_EQ(PixelAt(area.Hwnd(), {52, 42}), Red);
    EXPECT_EQ(PixelAt(area.Hwnd(), {53, 43}), White);
    EXPECT_EQ(Bounds(Line(IDC_MANUFACTURER)).left, 70);
    EXPECT_EQ(Width(Bounds(Line(IDC_MANUFACTURER))), 430);

    area.SetDeviceImageFromFile(L"missing.bmp");
    EXPECT_EQ(PixelAt(area.Hwnd(), {3, 3}), White);
    EXPECT_EQ(Bounds(Line(IDC_MANUFACTURER)).left, 20);

    area.SetDeviceImageFromResource(RedBitmapId);
    EXPECT_EQ(PixelAt(area.Hwnd(), {3, 3}), Red);
}

TEST_F(IdentificationArea, KeepsACopyOfABitmapAndFreesOnlyThat)
{
    const UniqueBitmap own = LoadBitmapFile(BitmapFile{{60, 3 * maxHeight}, Blue}.Path());
    area.SetLogo(own.get());
    area.SetLogo(nullptr);
    const HBITMAP first = LogoBitmap();
    EXPECT_EQ(BitmapSize(first), (SIZE{20, maxHeight}));

    area.SetLogoFromResource(RedBitmapId);
    const HBITMAP second = LogoBitmap();
    EXPECT_EQ(BitmapSize(second), (SIZE{2, 1}));
    // GetObjectType gives 0 for a handle that is no longer a GDI object.
    EXPECT_EQ(GetObjectType(first), 0u);

    ui.Close();
    EXPECT_EQ(GetObjectType(second), 0u);
    EXPECT_EQ(BitmapSize(own.get()), (SIZE{60, 3 * maxHeight}));
}

} // namespace
} // namespace zelvan::test
