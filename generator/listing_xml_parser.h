// The XML push parser made for MAME's listing: it reads all the XML MAME writes (the
// declaration, the document type with its internal subset, comments, CDATA sections, entity
// and character references, empty elements, either quote) several times faster than a
// general parser, and refuses what it does not read, such as declared entities.
#pragma once

#include <memory>

#include "generator/xml_stream.h"

namespace arv::generator {

std::unique_ptr<XmlPushParser> createListingXmlParser(XmlEventHandler& handler);

} // namespace arv::generator
