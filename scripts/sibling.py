"""Loads a script beside this one as a module: script names use dashes,
which the import statement cannot name."""
import importlib.util
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def load(file_name):
    found = importlib.util.spec_from_file_location(file_name[:-3].replace("-", "_"), HERE / file_name)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module
