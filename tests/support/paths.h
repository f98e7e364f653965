#pragma once

#include <string>

// Where the tests find the source tree and the built game. Kept out of the
// compile flags (a generated source defines them), so that the same tests in
// another folder compile to the same objects.
namespace tarrow::test_paths {

// The source tree: the shipped data files, the moves files of the routes.
const std::string& SourceDir();
// The game's binary in this build, or the one TARROW_TEST_GAME names (to
// run the tests against another build).
const std::string& GameBinary();

}  // namespace tarrow::test_paths
