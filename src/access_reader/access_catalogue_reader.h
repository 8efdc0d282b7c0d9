#pragma once
// The catalogue of an Access file read with MDBTools' library, in the reader of Access files
// alone: columns, keys, indexes and relationships, with the one map of the file's column
// types to the codes Jet's provider reports, which every answer of the reader uses.

#include "platform/ado/access_catalogue.h"

#include <mdbtools.h>

namespace platform::ado
{

// The type code Jet's provider reports for a column of the file.
int accessColumnType(const MdbColumn& column);

// Reads the catalogue of the Access file at `path`; a file the library cannot read gives
// the reason.
Status readAccessCatalogue(const QString& path, AccessCatalogue* out);

} // namespace platform::ado
