/*
 * Defines ThisComModule, which hands out the server's single module object, a constant built at
 * compile time around CUICtrl.
 */
#include "extract/UICtrl.h"
#include "framework/core/host/UIServerModule.h"

namespace zelvan::extract
{

class CZelvanLogExtractModule : public CUIServerModule<CUICtrl>
{
public:
    constexpr CZelvanLogExtractModule() : CUIServerModule{SERVER_APPID} {}
};

} // namespace zelvan::extract

const zelvan::ComModule& zelvan::ThisComModule()
{
    static constexpr extract::CZelvanLogExtractModule module;
    return module;
}
