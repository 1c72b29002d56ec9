#pragma once

// Runs the companion as a user would, through the shell.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct TAufruf {
    std::string aus;
    std::string fehler;
    int status = -1;
};

// Runs the companion through the shell with the given arguments and standard input.
inline TAufruf Aufrufen(const std::string& argumente, const std::string& eingabe = "")
{
    const auto ordner = std::filesystem::temp_directory_path();
    const auto eingabeDatei = ordner / ("alphametik_ein_" + std::to_string(::getpid()));
    const auto fehlerDatei = ordner / ("alphametik_fehler_" + std::to_string(::getpid()));
    std::ofstream(eingabeDatei) << eingabe;
    // Redirections among the arguments come last, so they win over these.
    const std::string befehl = std::string(ALPHAMETIK) + " <" + eingabeDatei.string() + " 2>" + fehlerDatei.string()
        + " " + argumente;
    TAufruf aufruf;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aufruf.aus.append(puffer, n);
    const int status = ::pclose(rohr);
    aufruf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream fehler;
    fehler << std::ifstream(fehlerDatei).rdbuf();
    aufruf.fehler = fehler.str();
    std::filesystem::remove(eingabeDatei);
    std::filesystem::remove(fehlerDatei);
    return aufruf;
}

// The report with its run times as MM.SS.ZZZ: they differ from run to run,
// everything else must not.
inline std::string OhneLaufzeit(std::string text)
{
    for (auto stelle = text.find("Laufzeit "); stelle != std::string::npos; stelle = text.find("Laufzeit ", stelle + 1))
        text.replace(stelle + 9, 9, "MM.SS.ZZZ");
    return text;
}
