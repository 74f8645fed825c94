-- Customer service: the interaction register of the login branch in the
-- "Operaciones" pad, the desk's daily window. Id_Linea continues from the
-- highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '07M0202', '07', 'M0202', 'E', 'Registro de Interacciones', ' Do Form frm_lista_interaccion', 0, 'Operaciones.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
