// Printing the window's client area on one page.
#include "unt_varnela.h"

namespace varnela {

void Tfrm_varnela::btn_Wydruk_Click() {}

} // namespace varnela
