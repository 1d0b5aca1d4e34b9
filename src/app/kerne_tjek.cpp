// Nothing of its own: korvadis_kerne_tjek links the whole kernel library
// against Qt Core alone, and fails to build when a kernel source needs more.
