# Run as a script by orv_embed_files(), with INPUT, OUTPUT, NAMESPACE and SYMBOL defined.

file(SIZE "${INPUT}" size)
file(READ "${INPUT}" bytes HEX)

# One string literal compiles much faster than a list of numbers.
string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")

file(WRITE "${OUTPUT}"
    "#include \"${NAMESPACE}.h\"\n\n"
    "constinit const std::string_view ${NAMESPACE}::${SYMBOL} { \"${bytes}\", ${size} };\n")
