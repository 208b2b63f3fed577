#!/usr/bin/perl
# Prints the menu commands of the configuration program, read from the code that builds its menus:
#   menu_commands.pl CFG_DIR
# A menu is a TMenu member of a form (cfg/*.h) or a submenu of one ("TMenu& file =
# Menu.AddSubmenu("&File");"); each AddItem on a menu is a command. One line per command:
# "File > New Image Set from Folder..." for a submenu's item, the caption alone for a pop-up
# menu's, with the keyboard's "&" taken out. A menu or command whose caption is not a plain text
# in the call (and an AddSubmenu not kept in a "TMenu&") cannot be read: it is printed as
# "unreadable <file>:<line>", so that a change in how the menus are built never passes unseen.
# Exits 1 when no command was found.
use strict;
use warnings;

die "usage: menu_commands.pl CFG_DIR\n" unless @ARGV == 1;
my $dir = $ARGV[0];

my $text = qr/"((?:[^"\\]|\\.)*)"/;
sub caption { my $c = shift; $c =~ s/&(.)/$1/g; $c =~ s/\\(.)/$1/g; return $c; }

my %members;
for my $header (glob("$dir/*.h")) {
  open(my $in, '<', $header) or die "menu_commands.pl: cannot read $header\n";
  while (<$in>) { $members{$1} = 1 while /\bTMenu\s+(\w+)\s*[{;=(]/g; }
  close($in);
}

my $found = 0;
for my $source (sort glob("$dir/*.cpp")) {
  open(my $in, '<', $source) or die "menu_commands.pl: cannot read $source\n";
  my %submenus;
  while (my $line = <$in>) {
    if ($line =~ /\.AddSubmenu\(/) {
      if ($line =~ /\bTMenu&\s*(\w+)\s*=\s*(\w+)\.AddSubmenu\(\s*$text\s*\)/ && $members{$2}) {
        $submenus{$1} = caption($3);
      } else {
        print "unreadable $source:$.\n";
      }
    }
    while ($line =~ /\b(\w+)\.AddItem\(/g) {
      my $menu = $1;
      my $rest = substr($line, pos($line));
      my $known = $members{$menu} || exists $submenus{$menu};
      # Other AddItem calls (a list box's) take no click handler.
      next unless $known || $rest =~ /,\s*\[/;
      if ($known && $rest =~ /^\s*$text\s*,/) {
        my $item = caption($1);
        print exists $submenus{$menu} ? "$submenus{$menu} > $item\n" : "$item\n";
        ++$found;
      } else {
        print "unreadable $source:$.\n";
      }
    }
  }
  close($in);
}
exit($found > 0 ? 0 : 1);
