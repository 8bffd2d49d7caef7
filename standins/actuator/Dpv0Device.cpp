#include "standins/actuator/Dpv0Device.h"

#include "standins/actuator/ParameterRange.h"
#include "standins/actuator/SimulatedDevice.h"

#include <map>

namespace zelvan::standins
{
namespace
{

// The user parameters of whatever the slots hold, and their values, which the user may change. A changed value is
// marked modified until the configuration is applied, or closed without it, which takes back the change.
class ModuleParameters
{
public:
    ModuleParameters() : m_document{EmbeddedDocument(L"Dpv0UserParameters")}
    {
        AddRanges(m_document.SelectAll(L"/UserParameters/Module/*[Validator]"), m_document);
    }

    // A view with a caption for each slot whose module has parameters, followed by their controls.
    std::wstring ForConfiguration(const std::wstring& configuration) const
    {
        const XmlNode layout = XmlNode::Parse(L"<Layout><GenericView/></Layout>");
        const XmlNode view = layout.Select(L"/Layout/GenericView");
        const XmlNode slots = XmlNode::Parse(configuration);
        for (const XmlNode& slot : slots ? slots.SelectAll(L"//SlotList/Slot") : std::vector<XmlNode>{})
        {
            const XmlNode module =
                m_document.FindByAttribute(L"/UserParameters/Module", L"moduleID", slot.Attribute(L"selModuleID", L""));
            const std::vector<XmlNode> controls = module ? module.SelectAll(L"*") : std::vector<XmlNode>{};
            if (controls.empty())
                continue;
            view.AppendElement(L"FdtCaptionControl").SetAttribute(L"label", slot.Attribute(L"slotName", L""));
            for (const XmlNode& control : controls)
                view.AppendChild(control.Clone());
        }
        return layout.Xml();
    }

    std::wstring Values() const { return m_document.Select(L"/UserParameters/Values").Xml(); }

    std::wstring SetValue(long parameterId, const std::wstring& value)
    {
        const XmlNode data = Data(parameterId);
        if (!data)
            return L"The device has no parameter " + std::to_wstring(parameterId) + L".";
        if (std::wstring refusal = RefusalOutsideRange(data, value); !refusal.empty())
            return refusal;
        const std::wstring& applied = m_applied.try_emplace(parameterId, data.Attribute(L"value", L"")).first->second;
        const std::wstring kept = KeptValue(data, value);
        data.SetAttribute(L"value", kept);
        data.SetAttribute(L"modified", kept == applied ? L"0" : L"1");
        return {};
    }

    // The changed values become the applied ones, or go back to them.
    void EndChanges(bool keep)
    {
        for (const auto& [parameterId, applied] : m_applied)
        {
            const XmlNode data = Data(parameterId);
            if (!keep)
                data.SetAttribute(L"value", applied);
            data.SetAttribute(L"modified", L"0");
        }
        m_applied.clear();
    }

private:
    XmlNode Data(long parameterId) const
    {
        return m_document.FindByAttribute(L"/UserParameters/Values/ControlData", L"tag", std::to_wstring(parameterId));
    }

    XmlNode m_document;
    // The value last applied of each parameter changed since.
    std::map<long, std::wstring> m_applied;
};

} // namespace

void SimulateDpv0(StandInDtm& dtm)
{
    SimulateActuator(dtm);
    AddTexts(dtm, L"Dpv0Texts");
    dtm.configuration = EmbeddedDocument(L"Dpv0Configuration").Xml();

    const auto parameters = std::make_shared<ModuleParameters>();
    dtm.answers.getUserParameters = [parameters](const std::wstring& configuration) {
        return parameters->ForConfiguration(configuration);
    };
    dtm.answers.getViewValues = [parameters](const std::wstring&) { return parameters->Values(); };
    dtm.answers.setParameterValue = [parameters](long parameterId, const std::wstring& value) {
        return parameters->SetValue(parameterId, value);
    };
    dtm.answers.sendCommand = [parameters](long code, const std::wstring&) {
        if (code == CMD_CONFIGURATION_APPLIED || code == CMD_CONFIGURATION_CLOSED)
            parameters->EndChanges(code == CMD_CONFIGURATION_APPLIED);
        return false;
    };
}

} // namespace zelvan::standins
