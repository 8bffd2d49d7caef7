#pragma once

#include "framework/core/api/IInternalUpdateUI.h"
#include "framework/core/api/IStatusArea.h"
#include "framework/core/text/ITextResource.h"
#include "platform/win/StatusBar.h"

namespace zelvan
{

// The status bar: the connection, the state of the data and of the device, and a message.
class CStatusArea : public StatusBar, public IInternalUpdateUI, public IStatusArea
{
public:
    enum EPane
    {
        OnlineStatePane,
        CommunicatingPane,
        DataSourcePane,
        DataSetStatePane,
        ModifiedInDevicePane,
        DirectModePane,
        DeviceStatusPane,
        SparePane,
        MessagePane,
    };

    bool Create(HWND parent);
    void SetTextResource(const ITextResource* texts) { m_texts = texts; }
    int GetHeight() const;
    void Move(int x, int y, int width, int height, bool repaint = true);

    // These two take the words of the DTM information XML.
    void SetOnlineStateText(std::wstring_view text);
    void SetDataSetStateText(std::wstring_view text);

    // Throws for DTM information that cannot be read; the panes set until then stay set.
    void UpdateUI(long id, std::wstring_view text) override;

    void SetMessage(std::wstring_view text) override;
    void SetOnlineState(EOnlineState state) override;
    void SetDataSetState(EDataSetState state) override;
    void SetDataSourceState(EDataSource source) override;
    void SetDeviceStatus(EDeviceStatus status) override;
    void SetCommunicating(bool communicating) override;
    void SetModifiedInDevice(bool modified) override;
    void SetDirectMode(bool direct) override;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    // Clears the pane, and shows the icon and the text in it, each if given.
    void ShowInPane(EPane pane, std::optional<int> sharedIconId = {}, std::optional<ETextId> textId = {});

    const ITextResource* m_texts = nullptr;
};

} // namespace zelvan
