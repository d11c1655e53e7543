// The one copy of the header-only image codec's functions.
#define QOI_IMPLEMENTATION
#include <qoi.h>
