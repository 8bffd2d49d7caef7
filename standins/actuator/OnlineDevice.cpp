#include "standins/actuator/OnlineDevice.h"

#include "framework/core/util/XmlNode.h"
#include "standins/actuator/ParameterRange.h"
#include "standins/actuator/SimulatedDevice.h"

#include <cmath>
#include <map>

namespace zelvan::standins
{
namespace
{

// Long enough to follow the checks on screen, short enough not to keep anyone waiting. No pause is as long as half a
// second, after which scripts/run takes the window for settled.
constexpr UINT CheckStepMs = 120;
constexpr UINT AnswerMs = 10;

std::wstring Number(double value, int decimals)
{
    wchar_t text[64] = {};
    std::swprintf(text, std::size(text), L"%.*f", decimals, value);
    return text;
}

// A value that moves between two bounds, one step a read.
struct LiveValue
{
    double from;
    double to;
    double step;
    int decimals;
    double value;
    double direction = 1;

    void Advance()
    {
        value += direction * step;
        if (value >= to || value <= from)
        {
            value = std::clamp(value, from, to);
            direction = -direction;
        }
    }
};

class OnlineDevice
{
public:
    explicit OnlineDevice(StandInDtm& dtm) : m_dtm{dtm}
    {
        const XmlNode layout = EmbeddedDocument(L"OnlineLayout");
        for (const XmlNode& image : layout.SelectAll(L"//FdtImageControl[@picture]"))
            image.SetAttribute(L"imagePath", PicturePath(image.Attribute(L"picture", L"")));
        m_layoutText = layout.Xml();
        m_layout = layout;
        m_device = EmbeddedDocument(L"OnlineDevice");
        AddRanges(layout.SelectAll(L"//GenericView/*[Validator]"), m_device);
        const DeviceIdentity identity = Identity();
        const std::map<std::wstring, std::wstring> identityValues{
            {L"tag", identity.tag}, {L"serialNumber", identity.serialNumber}, {L"firmware", identity.firmware}};
        for (const XmlNode& data : m_device.SelectAll(L"/Device/Values/ControlData[@identity]"))
            data.SetAttribute(L"value", identityValues.at(data.Attribute(L"identity", L"")));
        m_methods = EmbeddedDocument(L"OnlineMethods");
        for (const XmlNode& live : m_device.SelectAll(L"/Device/Live"))
        {
            const long id = std::stol(live.Attribute(L"parameterID", L"0"));
            const double from = std::stod(live.Attribute(L"from", L"0"));
            m_live[id] = {from, std::stod(live.Attribute(L"to", L"0")), std::stod(live.Attribute(L"step", L"0")),
                          std::stoi(live.Attribute(L"decimals", L"0")), from};
        }

        AddTexts(m_dtm, L"OnlineTexts");
        m_dtm.properties[L"IsIdentityCheckNeeded"] = Variant{L"1"};
        m_dtm.properties[L"IsConsistencyUploadNeeded"] = Variant{L"1"};
        m_dtm.properties[L"CyclicTimeInterval"] = Variant{1000L};
    }

    std::wstring Layout() const { return m_layoutText; }

    std::wstring ViewLayout(long viewId) const
    {
        const XmlNode view = m_layout.FindByAttribute(L"//GenericView", L"viewId", std::to_wstring(viewId));
        if (!view)
            return {};
        return L"<UILayoutDescription><ApplicationArea enableIconTooltip='1'>" + view.Xml() +
               L"</ApplicationArea></UILayoutDescription>";
    }

    std::wstring ViewValues(const std::wstring& listOfControls) const
    {
        const XmlNode values = XmlNode::Parse(L"<Values/>");
        const XmlNode list = XmlNode::Parse(listOfControls);
        if (!list)
            return values.Xml();
        const XmlNode root = values.Child(L"Values");
        for (const XmlNode& control : list.SelectAll(L"//Control"))
        {
            if (const XmlNode data =
                    m_device.FindByAttribute(L"/Device/Values/ControlData", L"tag", control.Attribute(L"tag", L"")))
                root.AppendChild(data.Clone());
        }
        return values.Xml();
    }

    StandInDtm::Description Description(long id) const
    {
        const XmlNode data = ParameterData(id);
        return {.kind = 0, .xml = data ? data.Xml() : L""};
    }

    std::wstring SetValue(long id, const std::wstring& value)
    {
        std::wstring refusal = Refusal(id, value);
        if (refusal.empty())
            Keep(ParameterData(id), value);
        return refusal;
    }

    // The device reports what it read as a change of that parameter: a change of the whole view would make the
    // control read the view again, and again.
    bool Read(long id)
    {
        const XmlNode data = ParameterData(id);
        if (const auto live = m_live.find(id); live != m_live.end() && data)
        {
            // On from what the device holds, so that a value that was set moves on from there.
            const std::wstring held = data.Attribute(L"value", L"");
            wchar_t* end = nullptr;
            if (const double value = std::wcstod(held.c_str(), &end); end != held.c_str())
                live->second.value = value;
            live->second.Advance();
            data.SetAttribute(L"value", Number(live->second.value, live->second.decimals));
        }
        Notify(NOTIFY_PARAMETER_CHANGED, std::to_wstring(id));
        return true;
    }

    void RunOnlineChecks()
    {
        UINT at = CheckStepMs;
        const auto then = [&](long id, std::wstring text = {}) {
            NotifyAfter(at, id, std::move(text));
            at += CheckStepMs;
        };
        then(NOTIFY_IDENTITY_CHECK_START);
        at += 2 * CheckStepMs;
        then(NOTIFY_CONSISTENCY_START);
        for (int percent = 10; percent <= 100; percent += 10)
            then(NOTIFY_CONSISTENCY_PROGRESS, std::to_wstring(percent));
        at += 2 * CheckStepMs;
        then(NOTIFY_CONSISTENCY_END, L"success");
    }

    bool StartMethod(const std::wstring& request)
    {
        const XmlNode method = m_methods.FindByAttribute(L"/Methods/Method", L"request", request);
        if (!method || m_method)
            return false;
        m_method = method;
        m_entered.clear();
        m_page = NextPage(0);
        ShowPage();
        return true;
    }

    bool TakePage(const std::wstring& text)
    {
        const XmlNode page = XmlNode::Parse(text);
        if (!m_method || !page)
            return false;
        for (const XmlNode& value : page.SelectAll(L"//Value"))
            m_entered[value.Attribute(L"tag", L"")] = value.Attribute(L"value", L"");

        const XmlNode clicked = page.Select(L"//@clicked");
        const std::wstring button = clicked ? clicked.Value() : L"";
        if (button == L"cancel")
            return EndMethod();
        // The device takes no value from a page that it would refuse as a write: it sends the page again with the
        // reason at each such value, and goes on only once the page holds values that it takes.
        if (const std::map<std::wstring, std::wstring> refusals = Refusals(); !refusals.empty())
        {
            ShowPage(refusals);
            return true;
        }
        if (m_page = NextPage(m_page + 1); m_page < m_method.SelectAll(L"./Page").size())
        {
            ShowPage();
            return true;
        }
        for (const XmlNode& store : m_method.SelectAll(L"./Store"))
        {
            const std::optional<std::wstring> fixed = store.Attribute(L"value");
            const auto entered = m_entered.find(store.Attribute(L"tag", L""));
            if (const XmlNode data = ParameterData(StoredId(store)); data && (fixed || entered != m_entered.end()))
                Keep(data, fixed ? *fixed : entered->second);
        }
        return EndMethod();
    }

    bool StopMethod()
    {
        m_method = {};
        return true;
    }

private:
    // Tells the controls from the message loop, as a device on a fieldbus answers some time after the request.
    void NotifyAfter(UINT delayMs, long id, std::wstring text = {})
    {
        const size_t key = ++m_lastKey;
        m_pending[key] = std::make_unique<Ticker>(delayMs, [this, key, id, text] {
            m_pending.erase(key);
            m_dtm.Notify(id, text);
        });
    }

    void Notify(long id, std::wstring text = {}) { NotifyAfter(AnswerMs, id, std::move(text)); }

    XmlNode ParameterData(long id) const
    {
        return m_device.FindByAttribute(L"/Device/Values/ControlData", L"parameterID", std::to_wstring(id));
    }

    // Why the device keeps what it holds instead of this value; empty when it takes the value.
    std::wstring Refusal(long id, const std::wstring& value) const
    {
        const XmlNode data = ParameterData(id);
        if (!data)
            return L"The device has no parameter " + std::to_wstring(id) + L".";
        if (std::wstring refusal = RefusalOutsideRange(data, value); !refusal.empty())
            return refusal;
        if (const XmlNode limit = m_device.FindByAttribute(L"/Device/Limit", L"parameterID", std::to_wstring(id)))
        {
            wchar_t* end = nullptr;
            const double number = std::wcstod(value.c_str(), &end);
            if (end != value.c_str() && number > std::stod(limit.Attribute(L"max", L"0")))
                return limit.Attribute(L"text", L"");
        }
        return {};
    }

    // The value is one that the device takes.
    static void Keep(const XmlNode& data, const std::wstring& value)
    {
        data.SetAttribute(L"value", KeptValue(data, value));
    }

    static long StoredId(const XmlNode& store) { return std::stol(store.Attribute(L"parameterID", L"0")); }

    // The parameter that the running function stores the value of that tag in; none for a value of its own.
    XmlNode StoredParameter(const std::wstring& tag) const
    {
        const XmlNode store = m_method.FindByAttribute(L"./Store", L"tag", tag);
        return store ? ParameterData(StoredId(store)) : XmlNode{};
    }

    // Why the device refuses the values entered so far that the running function would store, by tag.
    std::map<std::wstring, std::wstring> Refusals() const
    {
        std::map<std::wstring, std::wstring> refusals;
        for (const XmlNode& store : m_method.SelectAll(L"./Store[@tag]"))
        {
            const std::wstring tag = store.Attribute(L"tag", L"");
            const auto entered = m_entered.find(tag);
            if (entered == m_entered.end())
                continue;
            if (std::wstring refusal = Refusal(StoredId(store), entered->second); !refusal.empty())
                refusals[tag] = std::move(refusal);
        }
        return refusals;
    }

    // The first page from that one on that is shown for what the user entered so far; past the last when none is.
    size_t NextPage(size_t from) const
    {
        const std::vector<XmlNode> pages = m_method.SelectAll(L"./Page");
        for (; from < pages.size(); ++from)
        {
            const std::optional<std::wstring> tag = pages[from].Attribute(L"when");
            const auto entered = tag ? m_entered.find(*tag) : m_entered.end();
            if (!tag || (entered != m_entered.end() && entered->second == pages[from].Attribute(L"is", L"")))
                break;
        }
        return from;
    }

    // A value that the function stores in a parameter is shown, and checked as the user types, as the device holds
    // that parameter, until the user enters another; the page's answer holds what it shows.
    void ShowPage(const std::map<std::wstring, std::wstring>& refusals = {})
    {
        const std::vector<XmlNode> pages = m_method.SelectAll(L"./Page");
        const XmlNode page = pages.at(m_page).Clone();
        for (const XmlNode& data : page.SelectAll(L"./ControlData | ./Value"))
        {
            const std::wstring tag = data.Attribute(L"tag", L"");
            const bool shown = data.Name() == L"ControlData";
            if (const XmlNode parameter = StoredParameter(tag))
            {
                data.SetAttribute(L"value", parameter.Attribute(L"value", L""));
                if (shown)
                {
                    data.SetAttribute(L"unit", parameter.Attribute(L"unit", L""));
                    if (const XmlNode range = parameter.Child(L"Validator"))
                        data.AppendChild(range.Clone());
                }
            }
            if (const auto entered = m_entered.find(tag); entered != m_entered.end())
                data.SetAttribute(L"value", entered->second);
            if (const auto refusal = refusals.find(tag); refusal != refusals.end() && shown)
                data.SetAttribute(L"semanticError", refusal->second);
        }
        Notify(NOTIFY_METHOD_PAGE, page.Xml());
    }

    bool EndMethod()
    {
        m_method = {};
        Notify(NOTIFY_METHOD_END);
        return true;
    }

    StandInDtm& m_dtm;
    std::wstring m_layoutText;
    XmlNode m_layout;
    XmlNode m_device;
    XmlNode m_methods;
    std::map<long, LiveValue> m_live;
    // The running device function, its page and what the user entered on its pages.
    XmlNode m_method;
    size_t m_page = 0;
    std::map<std::wstring, std::wstring> m_entered;
    // Notifications on their way; last, so that they go first.
    std::map<size_t, std::unique_ptr<Ticker>> m_pending;
    size_t m_lastKey = 0;
};

} // namespace

void SimulateOnline(StandInDtm& dtm)
{
    SimulateActuator(dtm);
    // The answers alone hold the device, so that it goes with the DTM.
    const auto device = std::make_shared<OnlineDevice>(dtm);
    auto& answers = dtm.answers;
    answers.getLayoutDescription = [device](auto&) { return device->Layout(); };
    answers.getViewLayout = [device](long viewId) { return device->ViewLayout(viewId); };
    answers.getViewValues = [device](auto& list) { return device->ViewValues(list); };
    answers.getParameterDescription = [device](long id) { return device->Description(id); };
    answers.setParameterValue = [device](long id, auto& value) { return device->SetValue(id, value); };
    answers.requestParameterRead = [device](long id) { return device->Read(id); };
    answers.sendCommand = [device](long code, auto&) {
        if (code == CMD_START_ONLINE_CHECKS)
            device->RunOnlineChecks();
        return false;
    };
    answers.startMethod = [device](auto&, auto& request) { return device->StartMethod(request); };
    answers.sendMethodPage = [device](auto& page) { return device->TakePage(page); };
    answers.stopMethod = [device] { return device->StopMethod(); };
}

} // namespace zelvan::standins
