#include "online/EditModel.h"

namespace zelvan::online
{

void CEditModel::PrintRequest() {}

} // namespace zelvan::online
