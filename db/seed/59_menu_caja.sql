-- Menu entries of the cash desk, in the cash module's "Operaciones" pad: the
-- opening of a desk and the cashier's window; each a right of its own (not
-- open to every user). Id_Linea is one more than the highest, as the menu
-- editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '04M0200', '04', 'M0200', 'E', 'Apertura de Caja', ' Do Form frm_apertura_caja', 0,
       'caja.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '04M0201', '04', 'M0201', 'E', 'Registro de Pago', ' Do Form frm_movs_caja', 0,
       'caja.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
