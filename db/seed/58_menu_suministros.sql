-- The service connections of each branch, in the "Catalogo de Datos" pad of
-- the billing module. Id_Linea is one more than the highest, as the menu
-- editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0120', '03', 'M0120', 'E', 'Suministros', ' Do Form frm_suministros_listado', 0, 'Catalogo.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
