#pragma once

#include "framework/core/api/IUIController.h"
#include "framework/core/api/IUIEditModel.h"
#include "framework/core/dtm/Dtm.h"
#include "framework/core/events/IUIEventCallback.h"

#include <cstdint>
#include <optional>

namespace zelvan
{

class CControlEvent;

// Keeps what the control hands to its edit model, and gives every operation a neutral default.
class CEditModelBase : public IUIEditModel, public IUIEventCallback
{
public:
    void UpdateUI(long, std::wstring_view) override {}
    void UpdateUIWithoutWindow(long) override {}
    void Init(IUIController& controller, const ITextResource& texts, IUnknown* dtm, std::wstring_view invokeId,
              std::wstring_view uiName) override;
    void Start() override {}
    void DetachDtm() override;
    bool OnEvent(CUIEventBase& event) override;
    void OnHelp(ViewId, HelpContextId) override {}
    void SetFunctionCall(std::wstring_view xml) override { m_functionCall = xml; }
    void SetUserLevel(std::wstring_view userLevel) override { m_userLevel = userLevel; }
    // With the DTM's permission, for everybody but an observer.
    bool IsEditable() const override;
    bool CanClose() override { return true; }
    void OnViewStateChanged(ViewId) override {}

    bool OnAction(CActionEvent&) override { return false; }
    bool OnViewActivated(CViewActivatedEvent&) override { return false; }
    bool OnViewRequest(CViewRequestEvent&) override { return false; }
    bool OnOptionSet(COptionSetEvent&) override { return false; }
    // These four go on to OnValueSet.
    bool OnBitEnumSet(CBitEnumSetEvent& event) override;
    bool OnComboBoxSet(CComboBoxSetEvent& event) override;
    bool OnTextDataSet(CTextDataSetEvent& event) override;
    bool OnGenericSet(CGenericSetEvent& event) override;

    // These two are null before Init.
    IUIController* GetController() const { return m_controller; }
    const ITextResource* GetTextResource() const { return m_texts; }
    // These two are null when the DTM does not offer the interface, and after DetachDtm.
    DtmUIContext GetDtmTextSource() const { return m_context; }
    DtmUIContext2 GetDtmTextSource2() const { return m_context2; }

    std::wstring GetInvokeId() const { return m_invokeId; }
    std::wstring GetUIName() const { return m_uiName; }
    // The level at the start; the controller knows the current one.
    std::wstring GetUserLevel() const { return m_userLevel; }
    std::wstring GetFunctionCall() const { return m_functionCall; }
    // 0 when the function call holds none that can be read.
    std::uint32_t GetFunctionId() const;
    // The DTM's own answer, even an empty one; "##" and the key when it cannot be asked.
    std::wstring LookupText(std::wstring_view key) const;

protected:
    // A property of the DTM, to be shown: one that the DTM fails to give, or gives as no text, is empty. Throws without
    // IDtmUIContext2.
    std::wstring GetPropertyText(std::wstring_view name) const;

    // An edit of a parameter, with its value as the text that the DTM takes. There is no value when the control's
    // validator refused it, or nothing is chosen.
    virtual bool OnValueSet(CControlEvent&, const std::optional<std::wstring>& /*value*/) { return false; }

private:
    IUIController* m_controller = nullptr;
    DtmUIContext m_context;
    DtmUIContext2 m_context2;
    std::wstring m_invokeId;
    const ITextResource* m_texts = nullptr;
    std::wstring m_functionCall;
    std::wstring m_userLevel;
    std::wstring m_uiName;
};

} // namespace zelvan
