// A form names its own controls and timers.
#include "frontend/browser/list_page.h"

void SearchForm::open() {
    control("lblSearch").setVisible(true);
    timer("timFlash").setEnabled(true);
}
