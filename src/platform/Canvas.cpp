#include "platform/Canvas.h"

Canvas::~Canvas() = default;
