#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File name of the saved-data store inside the data folder.
inline constexpr std::string_view kStoreFileName = "save.db";

// What the saved-data folder is resolved from. Unset and empty values are alike.
struct DataDirectoryInputs {
    std::string dataDirOption;               // the --data-dir command-line value, if any
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME
    std::optional<std::string> home;         // $HOME, or the account's home folder
    std::optional<std::string> xdgStateHome; // $XDG_STATE_HOME

    // Reads $XDG_DATA_HOME and $HOME (falling back to the password database for the home).
    [[nodiscard]] static DataDirectoryInputs FromEnvironment(std::string_view dataDirOption);
};

// The saved-data folder: the --data-dir value when given (made absolute against the working
// folder), else $XDG_DATA_HOME/hushhouse when that is an absolute path (relative values are
// ignored, as the XDG base directory rules ask), else HOME/.local/share/hushhouse. With no
// usable home it logs a warning and answers ./hushhouse-data. The folder is not created here.
[[nodiscard]] std::filesystem::path ResolveDataDirectory(const DataDirectoryInputs& inputs);

// The folder of state kept between runs that is not saved data (the log file):
// $XDG_STATE_HOME/hushhouse when that is an absolute path, else HOME/.local/state/hushhouse, else
// ./hushhouse-state (with a warning). Not created here.
[[nodiscard]] std::filesystem::path ResolveStateDirectory(const DataDirectoryInputs& inputs);

}  // namespace engine
