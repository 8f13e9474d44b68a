// Abort: the silent-cancel exception. A handler that has already told the user what went wrong
// throws it to abandon the operation; the application object swallows it without a message.
#pragma once

namespace vorta::dataset {

// Deliberately not derived from std::exception or server::Error, so that generic error handlers
// that report failures never catch it by accident.
class Abort {};

} // namespace vorta::dataset
