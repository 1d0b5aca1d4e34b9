#pragma once

// Single resistances of one section dialog (flue pipe or chimney).

namespace korvadis {

class Rorzeta {
public:
    Rorzeta() = default;
};

} // namespace korvadis
