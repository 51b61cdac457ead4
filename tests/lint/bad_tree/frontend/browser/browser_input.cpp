// Names another form's timer and control instead of using its typed handles; a name in a
// comment, control("List1"), does not count.
void startRepeat(Form& main) {
    main.timer("timUp").setEnabled(true);
    main.control ( "List1").setVisible(false);
}
