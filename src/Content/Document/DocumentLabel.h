#pragma once

#include "Content/ContentEnums.h"

#include <QString>

namespace Content {

/// What lists of bookmarks and hits call the part of the app in which a document opens.
inline QString KindLabelOf(DocumentType type)
{
    return type == DocumentType::ManualBook ? "دفترچه\u200cی راهنما" : "شبیه\u200cساز سه\u200cبعدی";
}

} // namespace Content
