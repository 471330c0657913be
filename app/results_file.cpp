// Saving the two curves as a text table.
#include "unt_varnela.h"

namespace varnela {

void Tfrm_varnela::btn_ZapiszMN_Click() {}

} // namespace varnela
