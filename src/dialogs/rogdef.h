#pragma once

// Classes and materials editor: user wall build-ups in "matr1.txt".

namespace korvadis {

class Rogdef {
public:
    Rogdef() = default;
};

} // namespace korvadis
