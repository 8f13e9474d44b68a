// The module-wide search dialogs (their meta-objects).
#include "pesquisas.h"
