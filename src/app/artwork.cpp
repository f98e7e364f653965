#include "app/artwork.h"

namespace tarrow::artwork {

// Six letter tiles; the crossbar of the A and the waist of the Rs form the
// middle row (index 6 and 7).
// clang-format off
constexpr std::array<std::string_view, 14> kTitleBanner = {
    "  .---------.  .---------.  .---------.  .---------.  .---------.  .---------.",
    "  |         |  |         |  |         |  |         |  |         |  |         |",
    "  | ####### |  |   ###   |  | ######  |  | ######  |  |  #####  |  | ##   ## |",
    "  | ####### |  |  ## ##  |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |",
    "  |   ###   |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |",
    "  |   ###   |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |",
    "  |   ###   |  | ####### |  | ######  |  | ######  |  | ##   ## |  | ##   ## |",
    "  |   ###   |  | ####### |  | ######  |  | ######  |  | ##   ## |  | ##   ## |",
    "  |   ###   |  | ##   ## |  | ##  ##  |  | ##  ##  |  | ##   ## |  | ## # ## |",
    "  |   ###   |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |  | ## # ## |",
    "  |   ###   |  | ##   ## |  | ##   ## |  | ##   ## |  | ##   ## |  | ####### |",
    "  |   ###   |  | ##   ## |  | ##   ## |  | ##   ## |  |  #####  |  |  ## ##  |",
    "  |         |  |         |  |         |  |         |  |         |  |         |",
    "  '---------'  '---------'  '---------'  '---------'  '---------'  '---------'",
};
// clang-format on

constexpr Credits kCredits = {
    .group = "Crooked Signpost Game Works",
    .producer = "Marlowe Pennick-Ash",
    .technicalDirector = "Ivo (Bitshift) Kestrane",
    .designer = "Noreen Valdecasa",
    .creativeDirector = "Theo Brannigan-Lusk",
    .marketingDirector = "Priya Holloway-Stroud",
    .leadTester = "Augustin Ferrandino",
};

}  // namespace tarrow::artwork
