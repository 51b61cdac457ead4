// An empty program: it exists so that one library can be linked whole into it.
int main() {
    return 0;
}
