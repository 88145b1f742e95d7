// The GNS-XLS's keys. They only set the key state or prepare a page; the page acts on its next redraw.
#pragma once

namespace corvane {

// The page keys do nothing until INITIALIZATION has been confirmed.
void gnsxls_key_nav();
void gnsxls_key_vnav();
void gnsxls_key_afis();
void gnsxls_key_fpl();
void gnsxls_key_panels();
void gnsxls_key_plan();
void gnsxls_key_hdg();
void gnsxls_key_tune();
void gnsxls_key_direct();

// Only for a leg selected on ACTIVE FPL.
void gnsxls_key_hold();

void gnsxls_key_line(int key);  // a GnsxlsLsk
void gnsxls_key_character(char character);
void gnsxls_key_prev();
void gnsxls_key_next();
void gnsxls_key_enter();
void gnsxls_key_clear();

}  // namespace corvane
