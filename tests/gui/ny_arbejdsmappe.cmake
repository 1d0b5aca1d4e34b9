# A fresh copy of the working folder KILDE at MAAL.
file(REMOVE_RECURSE ${MAAL})
file(MAKE_DIRECTORY ${MAAL})
file(GLOB filer ${KILDE}/*)
file(COPY ${filer} DESTINATION ${MAAL})
