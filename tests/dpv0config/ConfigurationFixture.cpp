/*
 * Sets up the control on a scripted DTM and drives it with the keys and messages that a user's
 * input causes. The constructor supplies the texts, a configuration and the DTM's answers, and a
 * test may replace these before it starts the control. What the control sets lands in the shared
 * map of values and comes back with the next reading.
 */
#include "tests/dpv0config/ConfigurationFixture.h"

#include "framework/core/util/XmlNode.h"

namespace zelvan::test
{
namespace
{

std::wstring UserParametersOf(const std::wstring& configuration)
{
    // Selected by name, because slot 1 is not the first slot in the document.
    const auto module = XmlNode::Parse(configuration).Select(L"//Slot[@slotName='Slot 1']").Attribute(L"selModuleID");
    std::wstring controls;
    // Any other module, such as 2, gets an empty view and so has no field.
    if (module == L"1")
        controls = L"<FdtTextControl tag='11' label='Dead band' unit='%'/>";
    else if (module == L"3")
        controls = L"<FdtTextControl tag='12' label='Interval' unit='s'/><Unknown/>"
                   L"<FdtComboBoxControl tag='13' label='Byte order'>"
                   L"<Choice caption='Big' tag='1'/><Choice caption='Little' tag='4'/></FdtComboBoxControl>"
                   L"<FdtBitEnumeratedControl tag='14' label='Report'><BitEnumerator label='Faults' value='1'/>"
                   L"<BitEnumerator label='Warnings' value='8'/></FdtBitEnumeratedControl>";
    return L"<Layout><GenericView>" + controls + L"</GenericView></Layout>";
}

} // namespace

ConfigurationUI::ConfigurationUI() : FramedControl{DPV0ConfigServer}
{
    Resize({640, 600});
    dtm->texts = {{L"BUTTON_LABEL_OK", L"OK"},
                  {L"BUTTON_LABEL_CANCEL", L"Cancel"},
                  {L"BUTTON_LABEL_APPLY", L"Apply"},
                  {L"MODULE_SELECTION_TAG", L"Modules"},
                  {L"USER_PARAMETER_TAG", L"Parameters"},
                  {L"DPV0_CONFIG_UI_MSGBOX_TITLE", L"DP-V0"},
                  {L"DPV0_CONFIG_UI_ASK_USER_CLOSE_UI", L"Discard?"}};
    dtm->configuration = Configuration();
    dtm->answers.getUserParameters = UserParametersOf;
    // The empty string means that the value was taken; any other text is the reason for a refusal.
    dtm->answers.setParameterValue = [this](long id, const std::wstring& value) {
        values[id] = value;
        return std::wstring{};
    };
    dtm->answers.getViewValues = [this](const std::wstring&) {
        std::wstring xml;
        for (const auto& [id, value] : values)
        {
            // Only parameter 11 has a range, so the field itself refuses 1001 there.
            const std::wstring range = id == 11 ? L"<Validator type='numericRange' min='0' max='1000'/>" : L"";
            xml +=
                L"<ControlData tag='" + std::to_wstring(id) + L"' value='" + value + L"'>" + range + L"</ControlData>";
        }
        return L"<Values>" + xml + L"</Values>";
    };
}

std::wstring ConfigurationUI::Configuration(int slot1, int slot2, int slot3, const std::wstring& more)
{
    const auto slot = [](const std::wstring& id, int selected, const std::wstring& attributes = {}) {
        return L"<Slot slotName='Slot " + id + L"' slotID='0" + id + L"' selModuleID='" + std::to_wstring(selected) +
               L"' " + attributes +
               L"><PossibleModule moduleID='1'/><PossibleModule moduleID='2'/><PossibleModule moduleID='3'/></Slot>";
    };
    // The slots stand in the order 3, 1, 2, so rows that merely followed the document would show
    // up. The comment, the escaped ampersand and the extra element must survive a store.
    return L"<Configuration station='7'><!-- kept --><ModuleList>"
           L"<Module moduleName='Position' moduleID='1' moduleConfig='0x50'/>"
           L"<Module moduleName='Torque' moduleID='2' moduleConfig='a &amp; b'/>"
           L"<Module moduleName='Status' moduleID='3'/></ModuleList><SlotList>" +
           slot(L"3", slot3) + slot(L"1", slot1) + slot(L"2", slot2, more) +
           L"</SlotList><Extra>text</Extra></Configuration>";
}

std::string ConfigurationUI::EnabledStates() const
{
    const auto state = [](HWND window) { return IsWindowEnabled(window) ? '1' : '0'; };
    const std::vector<HWND> lists = Lists();
    return {state(lists.at(0)), state(lists.at(1)), state(lists.at(2)), ' ', state(Ok()), state(Apply())};
}

void ConfigurationUI::Choose(size_t list, int index) const
{
    const HWND window = Lists().at(list);
    SetFocus(window);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so it stops one entry short and the key makes the real
    // change: for index 2 it selects 1 and presses Down, for index 0 it selects 1 and presses Up.
    // Index 0 thus needs a second entry.
    Send(window, CB_SETCURSEL, index == 0 ? 1 : index - 1);
    Send(window, WM_KEYDOWN, index == 0 ? VK_UP : VK_DOWN);
    PumpMessages();
}

void ConfigurationUI::Enter(std::wstring_view text) const
{
    // Replacing the text alone commits nothing; Return does. Without a field, as with module 2,
    // Field() throws.
    ReplaceText(Field(), text);
    PressKey(VK_RETURN);
}

void ConfigurationUI::NotifyInfo(const std::wstring& attributes) const
{
    EXPECT_EQ(dtm->Notify(NOTIFY_DTM_INFO, L"<DTMInfo " + attributes + L"/>"), S_OK);
}

} // namespace zelvan::test
