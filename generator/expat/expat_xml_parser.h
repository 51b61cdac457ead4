// The XML push parser on expat; the only place that knows the library.
#pragma once

#include <memory>

#include "generator/xml_stream.h"

namespace arv::generator {

std::unique_ptr<XmlPushParser> createExpatXmlParser(XmlEventHandler& handler);

} // namespace arv::generator
