#pragma once

#include <cstddef>

// The base64 of RFC 4648 on C buffers. What the _alloc functions return is released with free().
extern "C" {

// Writes at most `outLength` characters, and a NUL if there is room for it.
void base64_encode(const char* in, size_t inLength, char* out, size_t outLength);
// Returns the length of the text. `*out` is null when memory runs out, and also, with a result of 0,
// when that length does not fit a size_t.
size_t base64_encode_alloc(const char* in, size_t inLength, char** out);

// The pad character does not count.
bool isbase64(char c);

// Stops with false at the first group that is not well-formed. `*outLength` gives the room and takes
// the number of bytes written.
bool base64_decode(const char* in, size_t inLength, char* out, size_t* outLength);
// `*out` is null on failure, and also, with a result of true, when memory runs out. `outLength` may be null.
bool base64_decode_alloc(const char* in, size_t inLength, char** out, size_t* outLength);
}
