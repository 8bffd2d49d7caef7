/*
 * Gives view tests a control that records the calls its view makes. Probes is installed as the
 * controller's custom control factory, so Probe elements end up in CreateControl, and the controls
 * made there share the log and the alive count of their Probes object. Tests act on the interface,
 * then read both, and can step into creation or an update through the two callbacks.
 */
#pragma once

#include "framework/controls/FdtControlBase.h"
#include "framework/controls/FdtControlFactory.h"
#include "tests/support/HostedUI.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

// Makes a control of each "Probe" element that writes down what its view does with it. With hosted='1' it plays the
// item of a hosted dialog. The factory outlives the user interface.
class Probes : public ICustomFdtControlFactory
{
public:
    std::unique_ptr<IFdtControl> CreateControl(const XmlNode& element, const ControlSite& site) override
    {
        auto control = std::make_unique<Control>(*this, element, site);
        control->Create();
        CFdtControlFactory::ApplyLabelAndTag(*control, element);
        // The new control is still owned by this function, so it survives the callback even if
        // that closes the user interface.
        if (onCreate)
            onCreate();
        return control;
    }

    // "ID=VALUE" for an update, and "ID ACTION" for the rest.
    std::vector<std::wstring> log;
    int alive = 0;
    std::function<void()> onCreate;
    // Runs inside the next update only.
    std::function<void()> inNextUpdate;

private:
    class Control : public CFdtControlBase
    {
    public:
        Control(Probes& probes, const XmlNode& element, const ControlSite& site)
            : CFdtControlBase{CFdtControlFactory::ReadControlId(element), site}, m_probes{probes},
              m_hosted{element.Attribute(L"hosted") == L"1"}
        {
            ++m_probes.alive;
        }
        ~Control() override { --m_probes.alive; }

        std::wstring GetTypeName() const override { return L"Probe"; }
        void UpdateEnableState() override { Log(L" enable"); }
        bool IsExternalWindow() const override { return m_hosted; }
        void AttachToView(IApplicationView&) override { Log(L" attach"); }
        void SavePosition() override { m_saved = GetPosition(); }
        void RestorePosition() override { MoveTo(m_saved.x, m_saved.y); }

        void ReparentTo(HWND parent) override
        {
            // Nothing is reparented here; the given parent is only compared with the controller's
            // parent window for views.
            Log(parent == m_controller->GetViewParentWindow() ? L" hand back" : L" lost");
        }

        void Destroy() override
        {
            Log(L" destroy");
            CFdtControlBase::Destroy();
        }

        void Update(const XmlNode& data) override
        {
            // Emptied before it runs, so an update caused by the action does not start it again.
            // Whatever the action logs comes before the entry of this update.
            if (const auto action = std::exchange(m_probes.inNextUpdate, {}))
                action();
            Log(L"=" + data.Attribute(L"value", L""));
        }

    private:
        void CreateWindows() override { CreateLabel(); }
        void Log(const std::wstring& text) { m_probes.log.push_back(std::to_wstring(GetControlId()) + text); }

        Probes& m_probes;
        const bool m_hosted;
        POINT m_saved{};
    };
};

class ProbedUITest : public testing::Test
{
protected:
    ProbedUITest() { ui.controller.SetCustomControlFactory(&probes); }

    std::vector<std::wstring> TakeLog() { return std::exchange(probes.log, {}); }

    // Declared before ui and therefore destroyed after it: controls that die with the interface
    // still count down alive and may write to the log.
    Probes probes;
    HostedUI ui;
};

} // namespace zelvan::test
