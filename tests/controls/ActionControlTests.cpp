// The controls that raise actions: the two kinds of button, and the image.
#include "framework/controls/FdtButtonControl.h"
#include "framework/controls/FdtLabelButtonControl.h"
#include "framework/core/services/SharedIcons.h"
#include "framework/core/util/GlobalUtilities.h"
#include "platform/win/ThisModule.h"
#include "tests/controls/InputFixture.h"
#include "tests/support/GdiObjects.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zelvan::test
{
namespace
{

std::wstring BesideModule(const std::wstring& path)
{
    // Joins the two without a separator, so it relies on the module directory ending with one.
    return CGlobalUtilities::GetModuleDirectory(ThisModule()) + path;
}

// Runs each test once for each kind of button; the parameter is the name of the XML element to
// show.
class PushButton : public InputFixture, public testing::WithParamInterface<const char*>
{
protected:
    void ShowButton(const std::wstring& attributes = {})
    {
        const std::string_view element = GetParam();
        // Widens the name character by character, which is enough for the ASCII element names used
        // here.
        Show({element.begin(), element.end()}, attributes);
    }
};

TEST_P(PushButton, ClickAndEnterRaiseItsActionWithItsTag)
{
    ShowButton(L"actionId='12'");
    Click(Field());
    SetFocus(Field());
    PressKey(VK_RETURN);
    // Without an actionId the button still raises an action, with ACTION_NONE and its tag.
    ShowButton();
    Click(Field());
    EXPECT_THAT(ui.model.actions, ElementsAre(Action{12, L"7"}, Action{12, L"7"}, Action{ACTION_NONE, L"7"}));
    ExpectToSurviveClosingIn([&] { Click(Field()); });
}

TEST_P(PushButton, DataOverrideTheLayoutButNotReadOnlyMode)
{
    ShowButton(L"enabled='0' label='Reset' tooltip='Clears the log'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
    // Data that say nothing about enabling turn the button on again, although the layout had it
    // off. Label and tooltip, equally unmentioned, keep their layout values.
    Update(L"");
    EXPECT_TRUE(IsWindowEnabled(Field()));
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"Reset"));
    EXPECT_EQ(TooltipOf(Field()), L"Clears the log");

    ui.SetEditable(false);
    // Read-only mode outweighs enabled='1', yet the label from the same update is taken over.
    Update(L"enabled='1' label='Locked'");
    EXPECT_FALSE(IsWindowEnabled(Field()));
    EXPECT_TRUE(FindText(ui.ViewWindow(), L"Locked"));
    EXPECT_THROW(Control().Update(XmlNode::Parse(L"<D enabled='maybe'/>").Child(L"D")), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(, PushButton, testing::Values("FdtButtonControl", "FdtLabelButtonControl"),
                         [](const auto& info) { return info.param; });

using AttachedButton = InputFixture;

TEST_F(AttachedButton, RaisesActionsAndKeepsItsWindow)
{
    ui.ShowControls({});
    const HWND window =
        CreateChild({.parent = ui.ViewWindow(), .className = WC_BUTTONW, .bounds = RectAt(0, 0, 80, 20)});
    {
        // The inner block ends the control's life before the checks. A window that was attached
        // rather than created by the control must outlive both Destroy and the destructor.
        CFdtButtonControl control{1, {ui.View(), &ui.controller}};
        control.AttachWindows(window);
        control.SetActionId(3);
        control.Create();
        Click(window);
        control.Destroy();
    }
    EXPECT_THAT(FindWindows(ui.ViewWindow()), ElementsAre(window));
    EXPECT_THAT(ui.model.actions, ElementsAre(Action{3}));
}

class LabelButton : public InputFixture
{
protected:
    static std::wstring IconFile(const std::wstring& name) { return BesideModule(L"..\\icons\\" + name + L".ico"); }
    static std::wstring WithIcon(const std::wstring& name)
    {
        return L"<FdtLabelButtonControl tag='" + name + L"' icon='" + IconFile(name) + L"'/>";
    }

    static std::vector<BYTE> BitsOf(HBITMAP bitmap)
    {
        std::vector<BYTE> bits(CSharedIcons::IconSize * CSharedIcons::IconSize * sizeof(RGBQUAD));
        // GetBitmapBits returns the number of bytes copied. Shrinking to it makes the result empty
        // for a button without a bitmap, which is how the missing icon is recognised.
        bits.resize(GetBitmapBits(bitmap, bits.size(), bits.data()));
        return bits;
    }
    std::vector<BYTE> ImageOf(const std::wstring& tag) const
    {
        return BitsOf(reinterpret_cast<HBITMAP>(Send(ui.Control<Window>(tag).Hwnd(), BM_GETIMAGE, IMAGE_BITMAP)));
    }
    static std::vector<BYTE> SharedImage(int id)
    {
        ICONINFO parts{};
        GetIconInfo(CSharedIcons::GetIcon(id), &parts);
        // GetIconInfo creates both bitmaps anew and leaves them to the caller. Without these
        // owners each call would leak two GDI objects and upset the counts below.
        const UniqueBitmap mask{parts.hbmMask}, colour{parts.hbmColor};
        return BitsOf(colour.get());
    }
};

TEST_F(LabelButton, LabelAndButtonTextChangeSeparately)
{
    Show(L"FdtLabelButtonControl", L"label='Log' buttonText='Reset'");
    const HWND label = ui.Find(WC_STATICW);
    // The button stands on the label's line, 186 pixels to the right of the label's left edge.
    EXPECT_EQ(Bounds(Field()), RectAt(Bounds(label).left + 186, Bounds(label).top, 150, 24));
    Update(L"label='Events'");
    EXPECT_EQ(GetText(Field()), L"Reset");
    Update(L"buttonText='Clear'");
    EXPECT_EQ(GetText(Field()), L"Clear");
    EXPECT_EQ(GetText(label), L"Events");
}

TEST_F(LabelButton, EachHasTheIconOfItsOwnFileAndNoBitmapLeaks)
{
    const std::wstring buttons = WithIcon(L"error") + WithIcon(L"online") + WithIcon(L"missing");
    ui.ShowControls(buttons);
    // If the two shared icons looked alike, the comparisons below could not tell a mixed-up icon
    // from the right one, so the test stops here.
    ASSERT_NE(SharedImage(ICON_ERROR), SharedImage(ICON_ONLINE));
    EXPECT_EQ(ImageOf(L"error"), SharedImage(ICON_ERROR));
    EXPECT_EQ(ImageOf(L"online"), SharedImage(ICON_ONLINE));
    EXPECT_THAT(ImageOf(L"missing"), IsEmpty());
    EXPECT_EQ(SharedImage(ICON_LABEL_BUTTON), SharedImage(ICON_ONLINE));

    // Taken with all three buttons on show. Changing an icon, switching to text and building the
    // same view again must come back to exactly this number.
    const int objects = CountGdiObjects();
    auto& button = ui.Control<CFdtLabelButtonControl>(L"error");
    button.SetIcon(IconFile(L"device"));
    EXPECT_TRUE(HasStyle(button.Hwnd(), BS_BITMAP));
    // A button shows either a bitmap or text: setting the text removes the bitmap style.
    button.SetButtonText(L"Text");
    EXPECT_FALSE(HasStyle(button.Hwnd(), BS_BITMAP));
    ui.ShowControls(buttons);
    EXPECT_EQ(CountGdiObjects(), objects);
}

// A share of this machine, \\zelvan-images\pictures. Wine reaches a share through a folder of its own.
class Share
{
public:
    static constexpr std::wstring_view Name = L"\\\\zelvan-images\\pictures";

    Share()
    {
        wchar_t prefix[MAX_PATH] = {};
        // Without this variable there is no Wine prefix to make a share in. Both paths stay empty,
        // so the test skips and the destructor removes nothing.
        if (!GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH))
            return;
        // Goes through drive Z:, by which Wine usually shows the Unix root, to the folder behind
        // UNC paths.
        const auto shares = std::filesystem::path{L"Z:" + std::wstring{prefix}}.make_preferred() / L"dosdevices\\unc";
        // Chosen before anything is created, because afterwards the check would find the folder in
        // any case. If the unc folder exists, clean-up starts at zelvan-images and leaves other
        // shares alone; otherwise it takes the unc folder too.
        m_made = std::filesystem::exists(shares) ? shares / L"zelvan-images" : shares;
        m_folder = shares / L"zelvan-images\\pictures";
        std::filesystem::create_directories(m_folder);
    }
    ~Share()
    {
        if (!m_made.empty())
            std::filesystem::remove_all(m_made);
    }

    // Empty where no share could be made.
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    // The outermost folder that was not there before.
    std::filesystem::path m_made;
    std::filesystem::path m_folder;
};

class Image : public InputFixture
{
protected:
    static constexpr COLORREF Red = RGB(255, 0, 0);
    static constexpr COLORREF Blue = RGB(0, 0, 255);

    // 8 x 4 blue pixels with an alpha channel, of which a static may make a copy. Resource 7 is 2 x 1 and red.
    static void WriteBlueBitmap(const std::filesystem::path& path)
    {
        // Read as a little-endian DWORD, 0xFF0000FF is alpha 255, red 0, green 0, blue 255.
        const std::vector<DWORD> pixels(8 * 4, 0xFF0000FF);
        const BITMAPINFOHEADER format{sizeof format, 8, 4, 1, 32};
        const BITMAPFILEHEADER header{.bfType = MAKEWORD('B', 'M'), .bfOffBits = sizeof header + sizeof format};
        // The stream is a temporary, so the file is complete and closed when the statement ends.
        std::ofstream{path, std::ios::binary}
            .write(reinterpret_cast<const char*>(&header), sizeof header)
            .write(reinterpret_cast<const char*>(&format), sizeof format)
            .write(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(DWORD));
    }

    // The path is a member and is initialised before this body runs, so the file exists before a
    // test shows it.
    Image() { WriteBlueBitmap(file); }
    ~Image() override { DeleteFileW(file.c_str()); }

    const std::wstring file = BesideModule(L"blue.bmp");
};

TEST_F(Image, ShowsAFileOrAResourceAtItsOwnOrAGivenSize)
{
    // Samples the bottom right pixel, so an image that does not fill the expected size is noticed.
    const auto expect = [&](SIZE size, COLORREF colour) {
        EXPECT_EQ(Control().GetSize(), size);
        EXPECT_EQ(PixelAt(Field(), {size.cx - 1, size.cy - 1}), colour);
    };
    // The file wins over the resource when both are named, and a width without a height is
    // ignored: the picture stays 8 x 4.
    Show(L"FdtImageControl", L"imagePath='blue.bmp' resourceId='7' width='64'");
    expect({8, 4}, Blue);
    Show(L"FdtImageControl", L"resourceId='7' width='20' height='10'");
    expect({20, 10}, Red);

    // Naming no image, a file that does not load or a width that is not a number leaves both
    // picture and size as they were.
    for (const wchar_t* keeping : {L"", L"imagePath='missing.bmp'", L"imagePath='blue.bmp' width='wide'"})
    {
        SCOPED_TRACE(testing::Message{} << keeping);
        Update(keeping);
        expect({20, 10}, Red);
    }
    Update(L"imagePath='" + file + L"' width='16' height='16'");
    expect({16, 16}, Blue);
    // An update without a size does not inherit 16 x 16 from the one before; the resource appears
    // at its own 2 x 1.
    Update(L"resourceId='7'");
    expect({2, 1}, Red);
}

TEST_F(Image, APathOnAShareIsTakenAsItIs)
{
    const Share share;
    if (share.Folder().empty())
        GTEST_SKIP() << "no share to put the picture on";
    WriteBlueBitmap(share.Folder() / L"blue.bmp");

    // The bitmap is written through the local folder but loaded by its UNC name, which must not be
    // joined to the module's directory.
    std::wstring path = std::wstring{Share::Name} + L"\\blue.bmp";
    Show(L"FdtImageControl", L"imagePath='" + path + L"'");
    EXPECT_EQ(PixelAt(Field(), {7, 3}), Blue);

    std::ranges::replace(path, L'\\', L'/');
    // Puts the red picture back first, so the blue pixel below can come from the update alone. The
    // path now has forward slashes throughout.
    Show(L"FdtImageControl", L"resourceId='7'");
    Update(L"imagePath='" + path + L"'");
    EXPECT_EQ(PixelAt(Field(), {7, 3}), Blue) << path;
}

TEST_F(Image, WithoutABitmapThereIsNoControl)
{
    Show(L"FdtImageControl", L"imagePath='missing.bmp'");
    // A picture that cannot be loaded leaves neither a control to look up nor a window in the
    // view.
    EXPECT_ANY_THROW(Control());
    EXPECT_THAT(FindWindows(ui.ViewWindow()), IsEmpty());
}

TEST_F(Image, AClickRaisesItsActionIfItHasOne)
{
    Show(L"FdtImageControl", L"resourceId='7'");
    // No actionId here, so this click adds nothing and the list below holds just the second one.
    ClickAt(Field(), {});
    Show(L"FdtImageControl", L"resourceId='7' actionId='5'");
    ClickAt(Field(), {});
    EXPECT_THAT(ui.model.actions, ElementsAre(Action{5}));

    ui.SetEditable(false);
    EXPECT_FALSE(IsWindowEnabled(Field()));
    // A disabled window gets no mouse input, so editing has to be back on before the click that
    // closes the control.
    ui.SetEditable(true);
    ExpectToSurviveClosingIn([&] { ClickAt(Field(), {}); });
}

TEST_F(Image, NeitherUpdatesNorNewViewsLeakBitmaps)
{
    Show(L"FdtImageControl", L"imagePath='blue.bmp'");
    // The baseline includes the one bitmap on show. Three replacements, and then a new view with
    // the same picture, must each bring the count back to it.
    const int objects = CountGdiObjects();
    for (int i = 0; i < 3; ++i)
        Update(L"imagePath='blue.bmp'");
    EXPECT_EQ(CountGdiObjects(), objects);
    Show(L"FdtImageControl", L"imagePath='blue.bmp'");
    EXPECT_EQ(CountGdiObjects(), objects);
}

} // namespace
} // namespace zelvan::test
