#include "framework/controls/FdtControlFactory.h"
#include "tests/controls/InputFixture.h"

namespace zelvan::test
{
namespace
{

// Calls the factory itself, so that no layout manager moves the controls.
class ControlFactory : public InputFixture
{
protected:
    ControlFactory() { ui.ShowControls(L""); }

    std::unique_ptr<IFdtControl> Create(const std::wstring& xml, ICustomFdtControlFactory* customFactory)
    {
        const XmlNode node = XmlNode::Parse(L"<View>" + xml + L"</View>").Child(L"View").Children().at(0);
        return CFdtControlFactory::GetInstance().CreateControl(node, {ui.View(), &ui.controller}, customFactory);
    }

    CFdtControlBase& Make(const std::wstring& element, const std::wstring& attributes,
                          const std::wstring& children = {})
    {
        m_control = Create(L"<" + element + L" " + attributes + L">" + children + L"</" + element + L">",
                           &ui.control->customControls);
        return dynamic_cast<CFdtControlBase&>(*m_control);
    }

    int FieldWidth() const { return Width(ScreenRect(dynamic_cast<Window&>(*m_control).Hwnd())); }

    std::unique_ptr<IFdtControl> m_control;
};

TEST_F(ControlFactory, OnlyUnknownElementsGoToTheCustomFactory)
{
    struct : ICustomFdtControlFactory
    {
        std::vector<std::wstring> asked;
        std::unique_ptr<IFdtControl> CreateControl(const XmlNode& element, const ControlSite&) override
        {
            asked.push_back(element.Name());
            return nullptr;
        }
    } custom;

    EXPECT_TRUE(Create(L"<FdtTextControl/>", &custom));
    for (const std::wstring xml : {L"text", L"<!--comment-->", L"<fdtTextControl/>"})
        EXPECT_FALSE(Create(xml, &custom));
    EXPECT_THAT(custom.asked, ElementsAre(L"fdtTextControl"));
    EXPECT_FALSE(Create(L"<FdtNumericControl/>", nullptr));
    EXPECT_FALSE(Create(L"<Unknown/>", &ui.control->customControls));
}

TEST_F(ControlFactory, ControlsWithoutAUsableIdGetConsecutiveOnes)
{
    const ControlId first = Make(L"FdtTextControl", L"").GetControlId();
    EXPECT_GE(first, 20000u);
    EXPECT_EQ(Make(L"FdtTextControl", L"controlId='12abc'").GetControlId(), 12u);
    EXPECT_EQ(Make(L"FdtNumericControl", L"controlId='abc'").GetControlId(), first + 1);
}

TEST_F(ControlFactory, AppliesTextsLocationAndGroup)
{
    const std::pair<std::wstring, bool> kindsAndWhetherTheyHaveAUnit[] = {
        {L"FdtTextControl", true},        {L"FdtComboBoxControl", true},       {L"FdtCustomComboBoxControl", true},
        {L"FdtButtonControl", false},     {L"FdtLabelButtonControl", false},   {L"FdtCaptionControl", false},
        {L"FdtStaticTextControl", false}, {L"FdtBitEnumeratedControl", false}, {L"FdtLEDControl", false},
    };
    for (const auto& [element, hasUnit] : kindsAndWhetherTheyHaveAUnit)
    {
        SCOPED_TRACE(testing::PrintToString(element));
        const CFdtControlBase& control =
            Make(element, L"tag='7' label='Torque' unit='Nm' groupType='2'", L"<Location x='0' y='50'/>");
        EXPECT_EQ(control.GetTag(), L"7");
        EXPECT_TRUE(FindText(ui.ViewWindow(), L"Torque"));
        EXPECT_EQ(FindText(ui.ViewWindow(), L"Nm") != nullptr, hasUnit);
        EXPECT_EQ(control.GetPosition(), (POINT{0, 50}));
        EXPECT_EQ(static_cast<int>(control.GetGroupType()), 2);
    }
}

TEST_F(ControlFactory, EachKindTakesItsOwnSizes)
{
    const struct
    {
        std::wstring element, given;
        int width;
    } cases[] = {{L"FdtTextControl", L"0", 0},         {L"FdtTextControl", L"-1", 150},
                 {L"FdtComboBoxControl", L"0", 150},   {L"FdtComboBoxControl", L"90", 90},
                 {L"FdtDatePickerControl", L"90", 90}, {L"FdtCustomComboBoxControl", L"90", 90},
                 {L"FdtNumericControl", L"90", 150}};
    for (const auto& [element, given, width] : cases)
    {
        Make(element, L"", L"<OverwriteSize controlWidth='" + given + L"'/>");
        EXPECT_EQ(FieldWidth(), width) << testing::PrintToString(element);
    }

    const int line = MeasureText(ui.ViewWindow(), L"(", nullptr).cy;
    EXPECT_EQ(Make(L"FdtTextControl", L"", L"<OverwriteLabelLines labelLines='1'/>").GetSize().cy, 32);
    EXPECT_EQ(Make(L"FdtTextControl", L"", L"<OverwriteLabelLines labelLines='3'/>").GetSize().cy, 3 * line);
}

TEST_F(ControlFactory, AutoSizeWidensAFieldWithAStringLength)
{
    const int widthOfW = MeasureText(ui.ViewWindow(), L"W", DefaultGuiFont()).cx;
    const std::pair<std::wstring, int> cases[] = {{L"autoSize='1' stringLength='30'", 30 * widthOfW + 6},
                                                  {L"autoSize='1' stringLength='2'", 150},
                                                  {L"autoSize='true' stringLength='30'", 150},
                                                  {L"autoSize='1'", 150}};
    for (const auto& [attributes, width] : cases)
    {
        Make(L"FdtTextControl", attributes);
        EXPECT_EQ(FieldWidth(), width) << testing::PrintToString(attributes);
    }
}

TEST_F(ControlFactory, OnlyEnabledOneLeavesACustomControlEditable)
{
    const std::pair<std::wstring, bool> cases[] = {{L"", true},
                                                   {L"enabled='1'", true},
                                                   {L"enabled='true'", false},
                                                   {L"enabled='0'", false},
                                                   {L"enabled=''", false}};
    for (const std::wstring element : {L"FdtDatePickerControl", L"FdtCustomComboBoxControl", L"FdtNumericControl"})
    {
        for (const auto& [attributes, editable] : cases)
        {
            Make(element, attributes);
            const HWND field = dynamic_cast<Window&>(*m_control).Hwnd();
            EXPECT_EQ(IsWindowEnabled(field) && !HasStyle(field, ES_READONLY), editable)
                << testing::PrintToString(element + L" " + attributes);
        }
    }
}

TEST_F(ControlFactory, AFloatBarStandsUpOnlyWhenItsLayoutSaysSo)
{
    const std::pair<std::wstring, bool> cases[] = {{L"", false},
                                                   {L"horizontalBar='1'", false},
                                                   {L"horizontalBar='true'", false},
                                                   {L"horizontalBar='0'", true},
                                                   {L"horizontalBar='false'", true},
                                                   {L"horizontalBar=''", true}};
    for (const auto& [attributes, vertical] : cases)
    {
        Make(L"FdtFloatBarControl", attributes);
        EXPECT_EQ(HasStyle(dynamic_cast<Window&>(*m_control).Hwnd(), PBS_VERTICAL), vertical)
            << testing::PrintToString(attributes);
    }
    m_control.reset();
    EXPECT_ANY_THROW(Make(L"FdtFloatBarControl", L"horizontalBar='no'"));
    EXPECT_ANY_THROW(Make(L"FdtCustomDialogControl", L""));
    EXPECT_THAT(FindWindows(ui.ViewWindow()), IsEmpty());
}

TEST_F(ControlFactory, ABadNumberFailsAndLeavesNoWindow)
{
    EXPECT_ANY_THROW(Make(L"FdtTextControl", L"stringLength=''"));
    EXPECT_ANY_THROW(Make(L"FdtTextControl", L"groupType='x'"));
    EXPECT_ANY_THROW(Make(L"FdtCustomComboBoxControl", L"helpContextID='x'"));
    EXPECT_THAT(FindWindows(ui.ViewWindow()), IsEmpty());
}

} // namespace
} // namespace zelvan::test
