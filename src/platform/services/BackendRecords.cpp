/*
 * Joins an error's message and any JSON details into one text.
 */
#include "platform/services/BackendRecords.h"

std::string PlayFabError::Report() const {
    return ErrorDetails.IsNull() ? ErrorMessage : ErrorMessage + "\n" + ErrorDetails.Dump();
}
