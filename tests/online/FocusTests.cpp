#include "tests/online/OnlineFixture.h"

namespace zelvan::test
{
namespace
{

// Two online controls side by side in one frame, each with its own DTM, a field and the button "Calibrate".
class OnlineBesideAnother : public testing::Test
{
protected:
    OnlineBesideAnother()
    {
        for (standins::StandInDtm* dtm : {a.dtm.Get(), b.dtm.Get()})
        {
            dtm->properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
            dtm->properties[L"IsConsistencyUploadNeeded"] = Variant{L"0"};
            dtm->layout = LayoutXml(EntryXml(1, L"First") + EntryXml(2, L"Second"),
                                    ViewXml(1, OnlineFixture::FieldXml(L"1") + OnlineFixture::ButtonXml(L"Calibrate")) +
                                        ViewXml(2, OnlineFixture::FieldXml(L"2")));
        }
        SetWindowPos(b.Hwnd(), nullptr, 0, 450, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    static HWND Field(const FramedControl& ui)
    {
        for (const HWND edit : FindWindows(ui.ControlWindow(), WC_EDITW))
        {
            if (IsWindowVisible(edit))
                return edit;
        }
        return nullptr;
    }

    static void Notify(const FramedControl& ui, long id, std::wstring_view text = {})
    {
        EXPECT_EQ(ui.dtm->Notify(id, text), S_OK);
        PumpMessages();
    }

    // The user has typed "15" into A's field when B does what is given: A's field keeps the focus, the next key makes
    // it "157", and nothing has been written to A's DTM.
    void ExpectTypingInAGoesOnThrough(const std::function<void()>& whatBDoes)
    {
        const HWND field = Field(a);
        ReplaceText(field, L"15");
        a.dtm->calls.clear();

        whatBDoes();
        EXPECT_EQ(GetFocus(), field);
        TypeText(L"7");
        EXPECT_EQ(GetText(field), L"157");
        EXPECT_EQ(a.dtm->Count("SetParameterValue"), 0u);
    }

    const FrameDesk desk;
    FramedControl a{OnlineServer};
    FramedControl b{OnlineServer};
};

// The user types into a field of A while B rebuilds, ends its checks, or shows or ends a method: B takes neither the
// focus nor the keys, and A's half-typed value is not written.
TEST_F(OnlineBesideAnother, WhatTheOtherIsToldLeavesTheFieldThatTheUserTypesInto)
{
    const std::wstring page =
        L"<Page clicked=''>" +
        LayoutXml(L"", ViewXml(1, OnlineFixture::FieldXml(L"p") + OnlineFixture::ButtonXml(L"Next"))) +
        L"<ControlData tag='p' value='0'/><Value tag='p' value='0'/></Page>";
    const auto startMethod = [&] { Click(FindText(b.ControlWindow(), L"Calibrate")); };
    const struct
    {
        long id;
        std::wstring text;
        std::function<void()> before;
    } cases[] = {
        {NOTIFY_LAYOUT_CHANGED, L"", [] {}},
        {NOTIFY_CONSISTENCY_END, L"success", [&] { Notify(b, NOTIFY_CONSISTENCY_START); }},
        {NOTIFY_IDENTITY_CHECK_END, L"", [&] { Notify(b, NOTIFY_IDENTITY_CHECK_START); }},
        {NOTIFY_METHOD_PAGE, page, startMethod},
        {NOTIFY_METHOD_END, L"",
         [&] {
             startMethod();
             Notify(b, NOTIFY_METHOD_PAGE, page);
         }},
    };
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    for (const auto& [id, text, before] : cases)
    {
        SCOPED_TRACE(id);
        before();
        ExpectTypingInAGoesOnThrough([&] { Notify(b, id, text); });
    }
}

// A frame that opens a second control beside the first, and activates it without the focus, leaves the user typing.
TEST_F(OnlineBesideAnother, AControlStartedBesideLeavesTheFieldThatTheUserTypesInto)
{
    ASSERT_TRUE(a.Start());
    ExpectTypingInAGoesOnThrough([&] { ASSERT_TRUE(b.Start()); });
}

// Inside one control nothing changes: the rebuilt tree and the method's page take the focus from the control's own
// field, and take it where it is nowhere.
TEST_F(OnlineBesideAnother, TheControlThatHasTheFocusStillMovesIt)
{
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    const HWND tree = FindWindows(b.ControlWindow(), WC_TREEVIEWW).at(0);
    for (const bool nowhere : {false, true})
    {
        SCOPED_TRACE(nowhere ? "no focus" : "focus in the control");
        nowhere ? SetFocus(nullptr) : SetFocus(Field(b));
        Notify(b, NOTIFY_LAYOUT_CHANGED);
        EXPECT_EQ(GetFocus(), tree);

        nowhere ? SetFocus(nullptr) : SetFocus(tree);
        Click(FindText(b.ControlWindow(), L"Calibrate"));
        if (nowhere)
            SetFocus(nullptr);
        Notify(b, NOTIFY_METHOD_PAGE,
               L"<Page>" + LayoutXml(L"", ViewXml(1, OnlineFixture::FieldXml(L"p"))) + L"</Page>");
        const HWND view = GetParent(Field(b));
        EXPECT_TRUE(GetFocus() == view || IsChild(view, GetFocus()));
        Notify(b, NOTIFY_METHOD_END);
    }
}

} // namespace
} // namespace zelvan::test
