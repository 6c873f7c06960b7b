#pragma once

#include <string>
#include <string_view>
#include <vector>

// The members of a JSON object as "key=value&" pairs in key order. Only "&" and "%" are escaped, since
// the servers take every other byte as it stands. Booleans, nulls, objects and integers from 2^31 to
// 2^32 - 1 give no pair.
std::string jsonToFormString(std::string_view parameters);

enum class Recipient { OwnServer, Stranger };

// The lines that identify the app, the device and the player. A stranger gets neither the session key
// nor the device line.
std::vector<std::string> buildHttpHeaders(bool multipart, Recipient recipient = Recipient::OwnServer);

// The multipart body of a picture upload.
std::string buildUploadBody(std::string_view fileName, std::string_view fileBytes);

// A JSON text as the log may show it: without passwords, session keys and purchase records. Of a text
// that does not parse, only the length is shown.
std::string withoutSecrets(std::string_view jsonText);
